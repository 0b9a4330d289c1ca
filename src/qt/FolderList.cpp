#include "ui/FolderList.h"

#include "ui/FileList.h"
#include "ui/FolderPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vexar::ui {

namespace {

// Draws each entry, icon and name, one step further in per level of the tree.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + indentOf(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 0);
    }

private:
    static int indentOf(const QModelIndex& index) { return index.data(FolderList::DepthRole).toInt() * 12; }
};

} // namespace

FolderList::FolderList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentingDelegate(this));
    m_folder = normalFolder(QDir::currentPath());
    fill();
    connect(this, &QListWidget::itemClicked, this, [this] { emit clicked(); });
    connect(
        this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { openEntry(row(item)); });
}

QString FolderList::folder() const
{
    return m_folder;
}

bool FolderList::setFolder(const QString& folder)
{
    const QString wanted = normalFolder(folder);
    if (wanted.isEmpty())
        return false;
    if (sameFolder(wanted, m_folder))
        return true;
    const QFileInfo info(wanted);
    if (!info.isDir() || !QDir(wanted).isReadable())
        return false;
    m_folder = wanted;
    fill();
    emit folderChanged(m_folder);
    return true;
}

void FolderList::openEntry(int row)
{
    const QString target = entryFolder(row);
    if (target.isEmpty())
        return;
    // A folder that vanished since the list was drawn cannot be opened: draw the list again so
    // that it shows what is there now.
    if (!setFolder(target))
        fill();
}

QString FolderList::entryFolder(int row) const
{
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(FolderRole).toString() : QString();
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        openEntry(currentRow());
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Moving the highlight with the keys is a click on the entry reached.
    if (currentRow() != before && currentRow() >= 0)
        emit clicked();
}

void FolderList::fill()
{
    clear();
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);

    // The chain from the root down to the current folder, each one step further in.
    QStringList chain;
    for (QDir dir(QDir::fromNativeSeparators(m_folder));;) {
        chain.prepend(QDir::toNativeSeparators(dir.absolutePath()));
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& ancestor : std::as_const(chain)) {
        const QString name
            = depth == 0 ? ancestor : QFileInfo(QDir::fromNativeSeparators(ancestor)).fileName();
        auto* entry = new QListWidgetItem(openIcon, name, this);
        entry->setData(FolderRole, ancestor);
        entry->setData(DepthRole, depth);
        ++depth;
    }

    QDir current(QDir::fromNativeSeparators(m_folder));
    QStringList subfolders = current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(subfolders.begin(), subfolders.end(), &FileList::lessByName);
    for (const QString& name : std::as_const(subfolders)) {
        auto* entry = new QListWidgetItem(closedIcon, name, this);
        entry->setData(FolderRole, normalFolder(current.filePath(name)));
        entry->setData(DepthRole, depth);
    }
    setCurrentRow(chain.size() - 1);
}

} // namespace vexar::ui

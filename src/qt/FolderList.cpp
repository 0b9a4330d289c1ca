/*
 * Shows the desk's folder entries in a single-selection list and turns clicks, double-clicks,
 * Enter and keyboard moves into entryClicked and entryOpened signals that carry a row number. Each
 * entry has an open or closed folder icon and is drawn further in by its depth. show rebuilds
 * every row from the desk's list and tags each one with its folder and depth. The delegate reads
 * that depth back through DepthRole when it paints and sizes a row.
 */
#include "qt/FolderList.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace vexar::qt {

namespace {

// Draws each entry, icon and name, one step further in per level of the tree.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        // Twelve pixels per level: an entry at depth 3 starts 36 pixels right of the row's left
        // edge, and a row without a depth reads 0 and is not moved.
        shifted.rect.setLeft(option.rect.left() + indentOf(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The hint widens by the same indent that paint adds, so a deep entry's name is not cut
        // short in a list that sizes itself to its rows.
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
    connect(this, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { emit entryClicked(row(item)); });
    connect(this, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { emit entryOpened(row(item)); });
}

void FolderList::show(const desk::FolderList& folders)
{
    m_folder = QString::fromStdString(folders.folder);
    // The old rows go before the new ones are added, so the row numbers in the signals always
    // index the entries of the latest show.
    clear();
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (const desk::FolderEntry& entry : folders.entries) {
        auto* item = new QListWidgetItem(
            entry.open ? openIcon : closedIcon, QString::fromStdString(entry.name), this);
        // The row stores the folder it opens and its depth under the class's own roles, and the
        // delegate reads DepthRole back to indent it.
        item->setData(FolderRole, QString::fromStdString(entry.folder));
        item->setData(DepthRole, entry.depth);
    }
    // Setting the current row emits no entryClicked, because only item clicks and keyPressEvent
    // signal, so the desk's highlight is shown without being sent back to it.
    setCurrentRow(folders.highlighted);
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    // Return or keypad Enter with no modifier opens the highlighted row and never reaches the base
    // list; with no row highlighted the signal carries -1.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        emit entryOpened(currentRow());
        return;
    }
    // Only a key that actually moved the highlight, and left one in place, counts as a click on
    // the row it reached.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Moving the highlight with the keys is a click on the entry reached.
    if (currentRow() != before && currentRow() >= 0)
        emit entryClicked(currentRow());
}

} // namespace vexar::qt

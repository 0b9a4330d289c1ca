#include "ui/FileList.h"

#include "ui/FolderPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>

namespace vexar::ui {

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_folder = normalFolder(QDir::currentPath());
    read(QString());
    connect(this, &QListWidget::itemClicked, this, [this] { emit entryClicked(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit entryDoubleClicked(); });
}

bool FileList::lessByName(const QString& a, const QString& b)
{
    const int byLetters = a.compare(b, Qt::CaseInsensitive);
    if (byLetters != 0)
        return byLetters < 0;
    return a < b;
}

void FileList::setPattern(const QString& pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    read(selectedName());
}

QString FileList::pattern() const
{
    return m_pattern;
}

QString FileList::folder() const
{
    return m_folder;
}

bool FileList::setFolder(const QString& folder)
{
    const QString wanted = normalFolder(folder);
    if (wanted.isEmpty())
        return false;
    if (sameFolder(wanted, m_folder))
        return true;
    if (!QFileInfo(wanted).isDir())
        return false;
    m_folder = wanted;
    m_readError.clear();
    read(QString());
    emit folderChanged();
    return true;
}

void FileList::refresh()
{
    read(selectedName());
}

QStringList FileList::names() const
{
    return m_names;
}

QString FileList::selectedName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

void FileList::selectEntry(int row)
{
    if (row < 0 || row >= count())
        return;
    setCurrentRow(row);
    emit entryClicked();
}

bool FileList::readFailed() const
{
    return !m_readError.isEmpty();
}

QString FileList::readError() const
{
    return m_readError;
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    const QString before = selectedName();
    QListWidget::keyPressEvent(event);
    // Moving the selection with the keys is a click on the entry reached.
    if (selectedName() != before && !selectedName().isEmpty())
        emit entryClicked();
}

QItemSelectionModel::SelectionFlags FileList::selectionCommand(
    const QModelIndex& index, const QEvent* event) const
{
    // A click always chooses its entry: Ctrl+click would otherwise take the selection away and
    // leave the labels naming no file.
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (index.isValid() && command.testFlag(QItemSelectionModel::Deselect))
        command = QItemSelectionModel::ClearAndSelect;
    return command;
}

void FileList::read(const QString& keepSelected)
{
    const QDir dir(QDir::fromNativeSeparators(m_folder));
    const QFileInfo info(dir.absolutePath());
    QString error;
    QStringList listed;
    if (!info.exists())
        error = tr("dossier introuvable");
    else if (!info.isDir())
        error = tr("ce n'est pas un dossier");
    else if (!dir.isReadable())
        error = tr("lecture du dossier refusée");
    else // files only, hidden and system files left out; the pattern ignores case
        listed = dir.entryList(QStringList { m_pattern }, QDir::Files, QDir::Unsorted);
    // A folder that stays unreadable is reported once, not at every tick of the automatic
    // mode, so that a later failure shown to the operator is not overwritten every second.
    const bool newFailure = !error.isEmpty() && error != m_readError;
    m_readError = error;

    // The automatic mode re-reads its folder every second: a folder that has not changed costs
    // one comparison, and leaves the widget untouched.
    if (listed != m_listed) {
        QStringList sorted = listed;
        std::sort(sorted.begin(), sorted.end(), &FileList::lessByName);
        m_listed = std::move(listed);
        if (sorted != m_names) {
            m_names = std::move(sorted);
            clear();
            addItems(m_names);
        }
    }

    const int keep = keepSelected.isEmpty() ? -1 : m_names.indexOf(keepSelected);
    if (keep >= 0) {
        if (currentRow() != keep || !item(keep)->isSelected())
            setCurrentRow(keep);
    } else if (currentRow() >= 0 || !selectedItems().isEmpty()) {
        clearSelection();
        setCurrentRow(-1);
    }
    if (newFailure)
        emit readFailure(m_folder, error);
}

} // namespace vexar::ui

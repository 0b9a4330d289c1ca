#include "qt/FileList.h"

#include <QKeyEvent>

#include <utility>

namespace vexar::qt {

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { emit entryClicked(row(item)); });
    connect(this, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { emit entryDoubleClicked(row(item)); });
}

void FileList::show(const desk::FileList& files)
{
    const bool wasShowing = std::exchange(m_showing, true);
    QStringList names;
    names.reserve(qsizetype(files.names.size()));
    for (const std::string& name : files.names)
        names << QString::fromStdString(name);
    // The automatic mode re-reads its folder every second: an unchanged list costs one comparison.
    if (names != m_names) {
        m_names = std::move(names);
        clear();
        addItems(m_names);
    }
    if (files.selected >= 0 && files.selected < count()) {
        if (currentRow() != files.selected || !item(files.selected)->isSelected())
            setCurrentRow(files.selected);
    } else if (currentRow() >= 0 || !selectedItems().isEmpty()) {
        clearSelection();
        setCurrentRow(-1);
    }
    m_showing = wasShowing;
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Moving the selection with the keys is a click on the entry reached.
    if (currentRow() != before && currentRow() >= 0)
        emit entryClicked(currentRow());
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

} // namespace vexar::qt

#pragma once

#include "desk/Pickers.h"

#include <QListWidget>
#include <QStringList>

namespace vexar::qt {

/// A file list as the desk holds it: the names of its folder's matching files and the one
/// selected. A click, or reaching an entry with the keys, is entryClicked; a double-click is
/// entryDoubleClicked. The selection shown is always the desk's.
class FileList : public QListWidget {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    /// Shows the desk's names and selection; an unchanged list is left untouched.
    void show(const desk::FileList& files);
    QStringList names() const { return m_names; }

signals:
    void entryClicked(int row);
    void entryDoubleClicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    QStringList m_names;
    bool m_showing = false;
};

} // namespace vexar::qt

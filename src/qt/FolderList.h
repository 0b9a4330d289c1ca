#pragma once

#include "desk/Pickers.h"

#include <QListWidget>

namespace vexar::qt {

/// A folder list as the desk holds it: the current folder's ancestors (indented, from the root
/// down) and its subfolders. A single click highlights an entry (entryClicked); a double-click
/// or Enter opens it (entryOpened).
class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    /// Shows the desk's entries and highlighted row.
    void show(const desk::FolderList& folders);
    /// The folder the list shows as current.
    QString folder() const { return m_folder; }

    /// Rows are tagged with the folder they open and how far in they are drawn.
    static constexpr int FolderRole = Qt::UserRole + 1;
    static constexpr int DepthRole = Qt::UserRole + 2;

signals:
    void entryClicked(int row);
    void entryOpened(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_folder;
};

} // namespace vexar::qt

#pragma once

#include <QListWidget>
#include <QString>

namespace vexar::ui {

/// The current folder's ancestors (indented, from the root down) and its subfolders. A single
/// click only highlights an entry and signals clicked(); a double-click opens it.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    /// Absolute, with native separators, no trailing separator except on a root.
    QString folder() const;
    /// Opens a folder and signals folderChanged. The folder already open changes nothing and
    /// signals nothing; a folder that does not exist (or cannot be opened) returns false and
    /// changes nothing.
    bool setFolder(const QString& folder);
    /// What a double-click on that row does: opens its folder.
    void openEntry(int row);
    /// The folder a row stands for ("" outside the list).
    QString entryFolder(int row) const;

    /// Rows are tagged with the folder they open, and with how far in they are drawn (the root
    /// 0, each level one more, the subfolders one more than the current folder).
    static constexpr int FolderRole = Qt::UserRole + 1;
    static constexpr int DepthRole = Qt::UserRole + 2;

signals:
    void folderChanged(const QString& folder);
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();

    QString m_folder;
};

} // namespace vexar::ui

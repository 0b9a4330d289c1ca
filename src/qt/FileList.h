#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace vexar::ui {

/// The files of one folder whose names match a pattern ("*.cl", "LSTRRSLT.txt"), matched and
/// sorted without regard to case. The list is read when its folder changes and on refresh();
/// between those moments it does not follow the disk. At most one entry is selected.
class FileList : public QListWidget {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    /// Re-reads the folder with the new pattern; signals nothing.
    void setPattern(const QString& pattern);
    QString pattern() const;

    QString folder() const;
    /// Another folder: reads it, selects nothing and signals folderChanged. The folder already
    /// shown changes nothing and signals nothing. A folder that does not exist returns false and
    /// changes nothing.
    bool setFolder(const QString& folder);
    /// Re-reads the folder; the selected name stays selected while it is still there. Signals
    /// nothing.
    void refresh();

    /// The names shown, in their order.
    QStringList names() const;
    /// "" when nothing is selected.
    QString selectedName() const;
    /// Selects a row and signals entryClicked, as a click on it does.
    void selectEntry(int row);

    /// The last reading could not list the folder; the list is then empty.
    bool readFailed() const;
    /// Why, in French ("" after a good reading).
    QString readError() const;

    /// The one order of file names: ascending without regard to case (ties broken by the exact
    /// text, so that the order is total).
    static bool lessByName(const QString& a, const QString& b);

signals:
    void folderChanged();
    void entryClicked();
    void entryDoubleClicked();
    /// A reading failed: the folder and the reason, for the operator.
    void readFailure(const QString& folder, const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    void read(const QString& keepSelected);

    QString m_folder;
    QString m_pattern = QStringLiteral("*");
    QString m_readError;
    // The names shown, and the folder's listing they were sorted from: an unchanged listing
    // needs no sorting again.
    QStringList m_names;
    QStringList m_listed;
};

} // namespace vexar::ui

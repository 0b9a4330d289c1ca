#pragma once

#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vexar::ui {

/// The drives a folder can lie on: drive letters ("c:") on Windows, the mounted volumes' root
/// folders elsewhere. A drive list follows the folder of its folder list (showDriveOf, which
/// signals nothing); choosing another drive, by the operator or by code, signals driveChanged.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    /// The drive shown: "c:" on Windows, a volume's root folder ("/", "/media/usb") elsewhere.
    QString drive() const;
    /// Shows another drive and signals driveChanged. The drive already shown changes nothing
    /// and signals nothing; a drive that is not available returns false and changes nothing.
    bool setDrive(const QString& drive);
    /// Shows the drive of that folder without signalling: the folder stays where it is.
    void showDriveOf(const QString& folder);

    /// The drive a folder lies on: its letter and colon on Windows ("c:"), elsewhere the
    /// longest mounted volume root that holds it ("/" when no other one does).
    static QString driveOf(const QString& folder);
    /// The longest of these volume roots that holds the folder, whole folder names compared
    /// ("/work" holds "/work/a", not "/workshop"); "/" when none does.
    static QString volumeAmong(const QStringList& roots, const QString& folder);
    /// The folder a drive opens on when none was shown on it: "c:\" or the volume's root.
    static QString rootOf(const QString& drive);

    /// The last folder shown on that drive during the run ("" when none).
    QString lastFolderOn(const QString& drive) const;
    void rememberFolder(const QString& folder);

    /// The drives listed, in their order.
    QStringList drives() const;

    /// Stands these folders in for the mounted volumes besides "/" (systems without drive
    /// letters), so that tests can move between volumes on any machine; an empty list goes
    /// back to the system's volumes. Lists created afterwards show them.
    static void setVolumeRoots(const QStringList& roots);

signals:
    void driveChanged(const QString& drive);

private:
    void listDrives();
    int indexOfDrive(const QString& drive) const;
    int addDrive(const QString& drive);
    void onCurrentIndexChanged(int index);

    QString m_drive;
    bool m_silent = false;
    QHash<QString, QString> m_lastFolders;
};

} // namespace vexar::ui

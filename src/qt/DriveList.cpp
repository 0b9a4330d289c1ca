#include "ui/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <utility>

namespace vexar::ui {

namespace {

#ifdef _WIN32
QString normalDrive(const QString& drive)
{
    return drive.left(2).toLower();
}
#else
QString normalDrive(const QString& drive)
{
    const QString clean = QDir::cleanPath(drive);
    return clean.isEmpty() ? QStringLiteral("/") : clean;
}
#endif

QStringList& volumeRootsInstead()
{
    static QStringList roots;
    return roots;
}

// The drives a folder can lie on, as designations. On systems without drive letters these are
// the mounted volumes that hold files (pseudo file systems such as /proc are left out by Qt).
QStringList availableDrives()
{
    QStringList drives;
#ifdef _WIN32
    for (const QFileInfo& root : QDir::drives())
        drives << normalDrive(root.absolutePath());
#else
    drives << QStringLiteral("/");
    QStringList roots = volumeRootsInstead();
    if (roots.isEmpty()) {
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            if (volume.isValid())
                roots << volume.rootPath();
        }
    }
    for (const QString& volume : std::as_const(roots)) {
        const QString root = normalDrive(volume);
        if (!drives.contains(root))
            drives << root;
    }
#endif
    std::sort(drives.begin(), drives.end());
    return drives;
}

} // namespace

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    listDrives();
    showDriveOf(QDir::currentPath());
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::onCurrentIndexChanged);
}

void DriveList::listDrives()
{
    for (const QString& drive : availableDrives())
        addDrive(drive);
}

int DriveList::indexOfDrive(const QString& drive) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).toString() == drive)
            return i;
    }
    return -1;
}

int DriveList::addDrive(const QString& drive)
{
    int at = 0;
    while (at < count() && itemData(at).toString() < drive)
        ++at;
    const bool wasSilent = std::exchange(m_silent, true);
    insertItem(at, drive, drive);
    m_silent = wasSilent;
    return at;
}

QString DriveList::drive() const
{
    return m_drive;
}

QStringList DriveList::drives() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all << itemData(i).toString();
    return all;
}

bool DriveList::setDrive(const QString& drive)
{
    if (drive.isEmpty())
        return false;
    const QString wanted = normalDrive(drive);
    if (wanted == m_drive)
        return true;
    int index = indexOfDrive(wanted);
    if (index < 0) {
        // A volume mounted since the list was drawn.
        if (!availableDrives().contains(wanted))
            return false;
        index = addDrive(wanted);
    }
    setCurrentIndex(index); // onCurrentIndexChanged signals the change
    return true;
}

void DriveList::showDriveOf(const QString& folder)
{
    const QString drive = driveOf(folder);
    if (drive.isEmpty() || drive == m_drive)
        return;
    int index = indexOfDrive(drive);
    if (index < 0)
        index = addDrive(drive);
    const bool wasSilent = std::exchange(m_silent, true);
    setCurrentIndex(index);
    m_drive = drive;
    m_silent = wasSilent;
}

void DriveList::onCurrentIndexChanged(int index)
{
    if (m_silent || index < 0)
        return;
    const QString drive = itemData(index).toString();
    if (drive == m_drive)
        return;
    m_drive = drive;
    emit driveChanged(drive);
}

QString DriveList::driveOf(const QString& folder)
{
    if (folder.isEmpty())
        return {};
#ifdef _WIN32
    const QString path = QDir::fromNativeSeparators(folder);
    if (path.size() < 2 || path.at(1) != QLatin1Char(':'))
        return {}; // a network share has no drive letter
    return normalDrive(path);
#else
    return volumeAmong(availableDrives(), QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
#endif
}

QString DriveList::volumeAmong(const QStringList& roots, const QString& folder)
{
    QString best = QStringLiteral("/");
    for (const QString& root : roots) {
        if (root.size() > best.size() && (folder == root || folder.startsWith(root + QLatin1Char('/'))))
            best = root;
    }
    return best;
}

void DriveList::setVolumeRoots(const QStringList& roots)
{
    volumeRootsInstead() = roots;
}

QString DriveList::rootOf(const QString& drive)
{
#ifdef _WIN32
    return normalDrive(drive) + QLatin1Char('\\');
#else
    return normalDrive(drive);
#endif
}

QString DriveList::lastFolderOn(const QString& drive) const
{
    return m_lastFolders.value(normalDrive(drive));
}

void DriveList::rememberFolder(const QString& folder)
{
    const QString drive = driveOf(folder);
    if (!drive.isEmpty())
        m_lastFolders.insert(drive, folder);
}

} // namespace vexar::ui

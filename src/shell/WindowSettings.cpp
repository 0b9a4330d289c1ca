/*
 * Implements SettingsTarget over the main window's pickers and those of the window that form2()
 * returns. Each setter turns the UTF-8 value into a QString and answers with the picker's own
 * result. Folder setters hand the text straight to a picker, while drive setters go through
 * setDriveOf, which works out the drive from the folder's text.
 */
#include "shell/WindowSettings.h"

#include "shell/Form2.h"
#include "shell/frmOptions.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

namespace vexar::shell {
namespace {

QString qt(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The drive of a stored folder, as its drive list names drives. On Windows that is the
// letter and colon the folder begins with; a network share has none and is refused.
bool setDriveOf(ui::DriveList* drives, const std::string& folder)
{
    const QString path = qt(folder);
    if (path.isEmpty())
        return false;
    // A relative folder is resolved against the current directory, cleanPath drops ".", ".." and
    // doubled separators, and the platform's own separators are restored before driveOf reads the
    // path.
    const QString absolute = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    return drives->setDrive(ui::DriveList::driveOf(absolute));
}

} // namespace

bool WindowSettings::setStartListFileFolder(const std::string& folder)
{
    return m_window.Fichier->setFolder(qt(folder));
}

bool WindowSettings::setStartListFolder(const std::string& folder)
{
    return m_window.Repertoire->setFolder(qt(folder));
}

bool WindowSettings::setStartListDrive(const std::string& folder)
{
    return setDriveOf(m_window.Unite, folder);
}

void WindowSettings::refreshStartListFiles()
{
    m_window.Fichier->refresh();
}

bool WindowSettings::setCameraListFolder(const std::string& folder)
{
    return m_window.Dircsv->setFolder(qt(folder));
}

bool WindowSettings::setCameraListDrive(const std::string& folder)
{
    return setDriveOf(m_window.Drivecsv, folder);
}

bool WindowSettings::setResultsFolder(const std::string& folder)
{
    return m_window.Repertoire2->setFolder(qt(folder));
}

bool WindowSettings::setResultsDriveToShownFolder()
{
    // Reads the folder back from Repertoire2 and converts it to UTF-8, so the drive follows the
    // folder the picker actually accepted.
    return setDriveOf(m_window.Unite2, m_window.Repertoire2->folder().toStdString());
}

void WindowSettings::refreshResultsFiles()
{
    m_window.Fichier2->refresh();
}

bool WindowSettings::setReturnFileFolder(const std::string& folder)
{
    return m_window.Filelif->setFolder(qt(folder));
}

bool WindowSettings::setReturnFolder(const std::string& folder)
{
    return m_window.Dirlif->setFolder(qt(folder));
}

bool WindowSettings::setReturnDrive(const std::string& folder)
{
    return setDriveOf(m_window.Drivelif, folder);
}

bool WindowSettings::setTempListFolder(const std::string& folder)
{
    return m_window.form2()->TmpDir->setFolder(qt(folder));
}

bool WindowSettings::setTempListDrive(const std::string& folder)
{
    return setDriveOf(m_window.form2()->TmpDrive, folder);
}

void WindowSettings::setStarFormatState(int state)
{
    // The box counts 0 not ticked, 1 ticked, 2 indeterminate; Qt numbers the last two the
    // other way round.
    static constexpr Qt::CheckState kStates[] = { Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked };
    // starFormatState yields only 0 to 2. This guard keeps any other value from indexing past
    // kStates and leaves the box unchanged.
    if (state < 0 || state > 2)
        return;
    m_window.StarFormat->setCheckState(kStates[state]);
}

} // namespace vexar::shell

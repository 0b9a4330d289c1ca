// Reading the settings into the desk's elements, in the order the settings line gives them.
#include "desk/Desk.h"
#include "desk/Messages.h"
#include "settings/SettingsTarget.h"
#include "text/Encoding.h"

namespace vexar::desk {

/// Pushes the fields of a settings line into the desk's pickers, each with its reactions.
class DeskSettingsTarget : public settings::SettingsTarget {
public:
    explicit DeskSettingsTarget(Desk& desk)
        : m_desk(desk)
    {
    }

    bool setStartListFileFolder(const std::string& folder) override
    {
        return m_desk.setFileFolder(Element::Fichier, stored(folder));
    }
    bool setStartListFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Repertoire, stored(folder));
    }
    bool setStartListDrive(const std::string& folder) override
    {
        return driveOf(Element::Unite, stored(folder));
    }
    void refreshStartListFiles() override { m_desk.refreshFiles(Element::Fichier); }
    bool setCameraListFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Dircsv, stored(folder));
    }
    bool setCameraListDrive(const std::string& folder) override
    {
        return driveOf(Element::Drivecsv, stored(folder));
    }
    bool setResultsFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Repertoire2, stored(folder));
    }
    bool setResultsDriveToShownFolder() override
    {
        return driveOf(Element::Unite2, m_desk.m_s.Repertoire2.folder);
    }
    void refreshResultsFiles() override { m_desk.refreshFiles(Element::Fichier2); }
    bool setReturnFileFolder(const std::string& folder) override
    {
        return m_desk.setFileFolder(Element::Filelif, stored(folder));
    }
    bool setReturnFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Dirlif, stored(folder));
    }
    bool setReturnDrive(const std::string& folder) override
    {
        return driveOf(Element::Drivelif, stored(folder));
    }
    bool setTempListFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::TmpDir, stored(folder, true));
    }
    bool setTempListDrive(const std::string& folder) override
    {
        return driveOf(Element::TmpDrive, stored(folder, true));
    }
    void setStarFormatState(int state) override
    {
        if (state < 0 || state > 2 || m_desk.m_s.StarFormat == CheckState(state))
            return;
        m_desk.m_s.StarFormat = CheckState(state);
        m_desk.m_view.changed(Element::StarFormat);
    }

private:
    std::string stored(const std::string& folder, bool temporary = false)
    {
        return m_desk.storedFolder(folder, temporary);
    }

    // The drive of a stored folder; a folder on no drive (a network share) is refused.
    bool driveOf(Element driveList, const std::string& folder)
    {
        if (folder.empty())
            return false;
        std::string error;
        const std::string opened = m_desk.m_fs.openFolder(folder, error);
        return m_desk.setDrive(driveList, opened.empty() ? folder : opened);
    }

    Desk& m_desk;
};

void Desk::readSettings()
{
    const settings::SettingsFileRead file = m_fs.readSettings();
    if (!file.found)
        return;
    const std::string path = text::utf8FromPath(file.path);
    if (!file.error.empty()) {
        // Writing at exit would put the start folder in place of folders the operator could
        // not see: the file stays as it is, as for a folder on a share that is down.
        m_settingsUnreadable = true;
        m_settingsReading.failure = file.error;
        showFailure(path, file.error + " ; réglages laissés tels quels à la sortie");
        return;
    }
    DeskSettingsTarget target(*this);
    m_settingsReading = settings::applySettings(file.text, target);
    // An earlier start of the installed program may have stored its own folder, where the
    // temporary files would stay after it is uninstalled (and where a user may not write).
    if (!m_replacedFolders.empty()) {
        std::string notice;
        for (const auto& [folder, replacement] : m_replacedFolders)
            notice += (notice.empty() ? "" : " ; ") + messages::quoted(folder)
                + " est dans le dossier du programme, remplacé par " + messages::quoted(replacement);
        showStatus(path + " : " + notice);
    }
    // The window opens all the same; the operator learns why some folders were not restored.
    if (!m_settingsReading.ok())
        showFailure(path, m_settingsReading.failure);
}

} // namespace vexar::desk

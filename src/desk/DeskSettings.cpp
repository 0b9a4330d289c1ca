// Reading the settings into the desk's elements, in the order the settings line gives them.
#include "desk/Desk.h"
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
        return m_desk.setFileFolder(Element::Fichier, folder);
    }
    bool setStartListFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Repertoire, folder);
    }
    bool setStartListDrive(const std::string& folder) override { return driveOf(Element::Unite, folder); }
    void refreshStartListFiles() override { m_desk.refreshFiles(Element::Fichier); }
    bool setCameraListFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Dircsv, folder);
    }
    bool setCameraListDrive(const std::string& folder) override { return driveOf(Element::Drivecsv, folder); }
    bool setResultsFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Repertoire2, folder);
    }
    bool setResultsDriveToShownFolder() override
    {
        return driveOf(Element::Unite2, m_desk.m_s.Repertoire2.folder);
    }
    void refreshResultsFiles() override { m_desk.refreshFiles(Element::Fichier2); }
    bool setReturnFileFolder(const std::string& folder) override
    {
        return m_desk.setFileFolder(Element::Filelif, folder);
    }
    bool setReturnFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::Dirlif, folder);
    }
    bool setReturnDrive(const std::string& folder) override { return driveOf(Element::Drivelif, folder); }
    bool setTempListFolder(const std::string& folder) override
    {
        return m_desk.setFolder(Element::TmpDir, folder);
    }
    bool setTempListDrive(const std::string& folder) override { return driveOf(Element::TmpDrive, folder); }
    void setStarFormatState(int state) override
    {
        if (state < 0 || state > 2 || m_desk.m_s.StarFormat == CheckState(state))
            return;
        m_desk.m_s.StarFormat = CheckState(state);
        m_desk.m_view.changed(Element::StarFormat);
    }

private:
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
    // The window opens all the same; the operator learns why some folders were not restored.
    if (!m_settingsReading.ok())
        showFailure(path, m_settingsReading.failure);
}

} // namespace vexar::desk

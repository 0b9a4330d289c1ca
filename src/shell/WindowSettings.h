#pragma once

#include "shell/SettingsTarget.h"

namespace vexar::shell {

class frmOptions;

/// Pushes a settings line into the pickers of the main window and of Form2; every
/// assignment sets off the picker's own reactions, as an operator's choice would.
class WindowSettings : public SettingsTarget {
public:
    explicit WindowSettings(frmOptions& window)
        : m_window(window)
    {
    }

    bool setStartListFileFolder(const std::string& folder) override;
    bool setStartListFolder(const std::string& folder) override;
    bool setStartListDrive(const std::string& folder) override;
    void refreshStartListFiles() override;
    bool setCameraListFolder(const std::string& folder) override;
    bool setCameraListDrive(const std::string& folder) override;
    bool setResultsFolder(const std::string& folder) override;
    bool setResultsDriveToShownFolder() override;
    void refreshResultsFiles() override;
    bool setReturnFileFolder(const std::string& folder) override;
    bool setReturnFolder(const std::string& folder) override;
    bool setReturnDrive(const std::string& folder) override;
    bool setTempListFolder(const std::string& folder) override;
    bool setTempListDrive(const std::string& folder) override;
    void setStarFormatState(int state) override;

private:
    frmOptions& m_window;
};

} // namespace vexar::shell

#pragma once

#include <string>

namespace vexar::settings {

/// The window elements a settings line is pushed into, one method per step of the reading,
/// in the order the reader calls them. A setter answers false when its element refuses the
/// value (a folder that does not exist, a drive that is not available); reading stops there
/// and the values already pushed stay.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;

    // Field 1: the start-list files.
    virtual bool setStartListFileFolder(const std::string& folder) = 0; ///< file list Fichier
    virtual bool setStartListFolder(const std::string& folder) = 0; ///< folder list Repertoire
    virtual bool setStartListDrive(const std::string& folder) = 0; ///< Unite, to that folder's drive
    virtual void refreshStartListFiles() = 0;

    // Field 2: the camera start list.
    virtual bool setCameraListFolder(const std::string& folder) = 0; ///< Dircsv
    virtual bool setCameraListDrive(const std::string& folder) = 0; ///< Drivecsv

    // Field 3: the results reports. The drive follows the folder Repertoire2 ends up showing,
    // not the field's text.
    virtual bool setResultsFolder(const std::string& folder) = 0; ///< Repertoire2
    virtual bool setResultsDriveToShownFolder() = 0; ///< Unite2
    virtual void refreshResultsFiles() = 0;

    // Field 4: the return files.
    virtual bool setReturnFileFolder(const std::string& folder) = 0; ///< Filelif
    virtual bool setReturnFolder(const std::string& folder) = 0; ///< Dirlif
    virtual bool setReturnDrive(const std::string& folder) = 0; ///< Drivelif

    // Field 5: the temporary start-list files, held by the hidden window.
    virtual bool setTempListFolder(const std::string& folder) = 0; ///< TmpDir
    virtual bool setTempListDrive(const std::string& folder) = 0; ///< TmpDrive

    // Field 6: 0 not ticked, 1 ticked, 2 indeterminate.
    virtual void setStarFormatState(int state) = 0;
};

} // namespace vexar::settings

#pragma once

#include <string>

namespace vexar::settings {

/// The five working folders and the camera format that one settings line holds. All fields
/// are UTF-8 text, as the pickers show them.
struct FolderSettings {
    std::string startListFolder; ///< folder of the start-list files (*.evt)
    std::string cameraListFolder; ///< folder that receives Startlist.csv
    std::string resultsFolder; ///< folder of the results reports (*.cl)
    std::string returnFolder; ///< folder of the return file LSTRRSLT.txt
    std::string tempListFolder; ///< folder of the temporary start-list files
    std::string starFormat; ///< "1" for the STAR camera layout, "0" for Lumiscope
};

} // namespace vexar::settings

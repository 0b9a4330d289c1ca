#pragma once

#include "startlist/CompetitorFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexar::startlist {

/// File name of the camera start list in the camera-list folder.
inline constexpr std::string_view kCameraStartListName = "Startlist.csv";

/// "race key;;;;;;;;distance;event name". Values go in as read: a ";" inside one shows as an
/// extra field, which is what the camera has always been given.
std::string cameraEventRecord(
    std::string_view raceKey, std::string_view distance, std::string_view eventName);

/// ";;;lane;bib;" then the two name parts, field 3 first for the STAR camera and field 4
/// first for the Lumiscope camera, then ";" and the fifth value.
std::string cameraCompetitorRecord(const CompetitorFields& competitor, bool starFormat);

/// The whole file: two empty lines, then every record, each line ending with CR LF.
std::string cameraStartListContents(const std::vector<std::string>& records);

/// Replaces Startlist.csv in folder (UTF-8 text, as the window and the command line give
/// it) with the records, atomically. Returns the reason of a failure, or an empty text.
std::string writeCameraStartList(std::string_view folder, const std::vector<std::string>& records);

} // namespace vexar::startlist

/*
 * Builds the semicolon-separated records of the camera start list and writes them as
 * Startlist.csv. The reader makes one record per start-list line through cameraEventRecord or
 * cameraCompetitorRecord; writeCameraStartList then puts them in the file after two empty lines
 * and returns a failure reason, empty on success.
 */
#include "startlist/CameraStartList.h"

#include "text/Encoding.h"
#include "text/PathStyle.h"
#include "text/TextFile.h"

namespace vexar::startlist {

std::string cameraEventRecord(std::string_view raceKey, std::string_view distance, std::string_view eventName)
{
    std::string record;
    // Eight semicolons before the distance and one before the name make nine separator bytes.
    record.reserve(raceKey.size() + distance.size() + eventName.size() + 9);
    record += raceKey;
    record += ";;;;;;;;";
    record += distance;
    record += ';';
    record += eventName;
    return record;
}

std::string cameraCompetitorRecord(const CompetitorFields& competitor, bool starFormat)
{
    // For STAR, field 3 comes first: namePart1 "A" and namePart2 "B" give ";;;lane;bib;A;B;club",
    // while Lumiscope gives ";;;lane;bib;B;A;club".
    const std::string& firstName = starFormat ? competitor.namePart1 : competitor.namePart2;
    const std::string& secondName = starFormat ? competitor.namePart2 : competitor.namePart1;
    std::string record;
    record.reserve(competitor.lane.size() + competitor.bib.size() + firstName.size() + secondName.size()
        + competitor.fifth.size() + 7);
    record += ";;;";
    record += competitor.lane;
    record += ';';
    record += competitor.bib;
    record += ';';
    record += firstName;
    record += ';';
    record += secondName;
    record += ';';
    record += competitor.fifth;
    return record;
}

std::string cameraStartListContents(const std::vector<std::string>& records)
{
    return "\r\n\r\n" + text::joinLines(records);
}

std::string writeCameraStartList(std::string_view folder, const std::vector<std::string>& records)
{
    // A reason rather than an empty text, so callers count it as a failure.
    if (folder.empty())
        return "aucun dossier de liste caméra n'est choisi";
    const std::string path = text::PathStyle::native().join(folder, kCameraStartListName);
    return text::replaceFile(text::pathFromUtf8(path), cameraStartListContents(records));
}

} // namespace vexar::startlist

#include "startlist/StartListConversion.h"

#include "startlist/CameraStartList.h"
#include "startlist/StartListReader.h"
#include "startlist/TemporaryStartList.h"
#include "text/Encoding.h"
#include "text/InputText.h"
#include "text/PathStyle.h"
#include "text/TextFile.h"

#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vexar::startlist {
namespace {

// A race key or file name (Windows-1252 bytes) as a message quotes it.
std::string quotedKey(std::string_view windows1252)
{
    return "« " + text::windows1252ToUtf8(windows1252) + " »";
}

// Each temporary file holds a leading part of the run's temporary lines, so they are joined
// once and every file is written from a prefix of the same text.
void writeTemporaryFiles(
    const StartListInput& input, const StartListReading& reading, StartListOutcome& outcome)
{
    if (reading.temporaryFiles.empty())
        return;
    if (input.tempFolder.empty()) {
        outcome.writeFailures.push_back(
            "aucun dossier temporaire n'est choisi : fichiers temporaires non écrits");
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(text::pathFromUtf8(input.tempFolder), ec)) {
        outcome.writeFailures.push_back(
            input.tempFolder + " : le dossier temporaire n'existe pas, fichiers temporaires non écrits");
        return;
    }

    std::vector<std::size_t> prefixEnds; // bytes of the first n lines, CR LF included
    prefixEnds.reserve(reading.temporaryLines.size() + 1);
    prefixEnds.push_back(0);
    for (const auto& line : reading.temporaryLines)
        prefixEnds.push_back(prefixEnds.back() + line.size() + 2);
    const std::string joined = text::joinLines(reading.temporaryLines);

    std::vector<text::FileReplacement> files;
    files.reserve(reading.temporaryFiles.size());
    // Names Windows takes for one file (a key ending in a space or a dot, keys differing in
    // case only) would share one temporary file, and the results of one race would be named
    // after the other: the later race is refused, on every system, since the folder may be
    // read from Windows over a share.
    std::unordered_map<std::string, std::string_view> keysByWindowsName;
    for (const TemporaryFileEnd& file : reading.temporaryFiles) {
        const std::string name = temporaryFileName(file.raceKey);
        if (namesProgramFile(name)) {
            outcome.warnings.push_back("course " + quotedKey(file.raceKey)
                + " refusée : son fichier temporaire " + quotedKey(name)
                + " serait le fichier des réglages du programme");
            continue;
        }
        const auto [earlier, first] = keysByWindowsName.try_emplace(windowsFoldedName(name), file.raceKey);
        if (!first) {
            outcome.warnings.push_back("course " + quotedKey(file.raceKey)
                + " refusée : Windows lui donne le même "
                  "fichier temporaire qu'à la course "
                + quotedKey(earlier->second));
            continue;
        }
        files.push_back({ temporaryFilePath(input.tempFolder, file.raceKey),
            std::string_view(joined).substr(0, prefixEnds[file.lineCount]) });
    }
    const std::vector<std::string> reasons = text::replaceEachFile(files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (reasons[i].empty())
            outcome.filesWritten.push_back(text::utf8FromPath(files[i].path));
        else
            outcome.writeFailures.push_back(text::shownPath(text::utf8FromPath(files[i].path))
                + " : écriture impossible (" + reasons[i] + ")");
    }
}

} // namespace

StartListOutcome convertStartList(const StartListInput& input)
{
    StartListOutcome outcome;
    if (input.startListFile.empty()) {
        outcome.failure = "aucune liste de départ n'est choisie";
        return outcome;
    }
    text::FileRead file = text::readFile(text::pathFromUtf8(input.startListFile));
    if (!file.ok()) {
        outcome.failure = input.startListFile + " : lecture impossible (" + file.error + ")";
        return outcome;
    }
    const text::InputText contents = text::windows1252Text(std::move(file.bytes));
    if (!contents.ok()) {
        outcome.failure = input.startListFile + " : lecture impossible (" + contents.failure + ")";
        return outcome;
    }
    if (!contents.warning.empty())
        outcome.warnings.push_back(input.startListFile + " : " + contents.warning);

    StartListReading reading = readStartList(contents.bytes, input.starFormat);
    writeTemporaryFiles(input, reading, outcome);
    if (reading.ok()) {
        const std::string path = text::PathStyle::native().join(input.cameraFolder, kCameraStartListName);
        if (const std::string reason = writeCameraStartList(input.cameraFolder, reading.cameraRecords);
            reason.empty())
            outcome.filesWritten.push_back(path);
        else if (input.cameraFolder.empty())
            outcome.writeFailures.push_back(reason + " : Startlist.csv non écrit");
        else
            outcome.writeFailures.push_back(
                text::shownPath(path) + " : écriture impossible (" + reason + ")");
    } else {
        outcome.failureLine = reading.failureLine;
        outcome.failure = input.startListFile + ", ligne " + std::to_string(reading.failureLine) + " : "
            + reading.failureReason;
    }

    outcome.linesRead = std::move(reading.lines);
    outcome.cameraRecords = std::move(reading.cameraRecords);
    outcome.temporaryLines = std::move(reading.temporaryLines);
    outcome.skippedRaceKeys = std::move(reading.skippedRaceKeys);
    return outcome;
}

} // namespace vexar::startlist

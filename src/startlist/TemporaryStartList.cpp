#include "startlist/TemporaryStartList.h"

#include "settings/SettingsFile.h"
#include "text/Encoding.h"
#include "text/PathStyle.h"

namespace vexar::startlist {

std::string temporaryEventLine(
    std::string_view number, std::string_view roundCode, std::string_view heat, std::string_view eventName)
{
    std::string line;
    line.reserve(number.size() + roundCode.size() + heat.size() + eventName.size() + 4);
    line += number;
    line += ',';
    line += roundCode;
    line += ',';
    line += heat;
    line += ',';
    line += eventName;
    line += ',';
    return line;
}

std::string temporaryCompetitorLine(const CompetitorFields& competitor)
{
    std::string line;
    line.reserve(competitor.lane.size() + competitor.bib.size() + competitor.namePart2.size()
        + competitor.namePart1.size() + competitor.fifth.size() + 4);
    line += competitor.lane;
    line += ',';
    line += competitor.bib;
    line += ',';
    line += competitor.namePart2;
    line += ',';
    line += competitor.namePart1;
    line += ',';
    line += competitor.fifth;
    return line;
}

bool raceKeyNamesFile(std::string_view raceKey)
{
    for (const char c : raceKey) {
        const auto byte = static_cast<unsigned char>(c);
        // Below 0x20 and DEL are controls; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are the code
        // page's holes, which read as C1 controls.
        if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90
            || byte == 0x9D)
            return false;
        switch (c) {
        case '/':
        case '\\':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}

std::string windowsFoldedName(std::string_view name)
{
    const std::size_t end = name.find_last_not_of(" .");
    std::string folded(name.substr(0, end == std::string_view::npos ? 0 : end + 1));
    for (char& c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        // The code page's small letters and their capitals: a-z, à-þ but ÷, š, œ, ž and ÿ.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
            c = static_cast<char>(byte - 0x20);
        else if (byte == 0x9A || byte == 0x9C || byte == 0x9E)
            c = static_cast<char>(byte - 0x10);
        else if (byte == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return folded;
}

bool namesProgramFile(std::string_view temporaryName)
{
    // Only the settings file begins with "Temp" among the program's files: the journal, the
    // return files and the camera list cannot be named so.
    return windowsFoldedName(temporaryName) == windowsFoldedName(settings::kSettingsFileName);
}

std::string temporaryFileName(std::string_view raceKey)
{
    std::string name = "Temp";
    name += raceKey;
    return name;
}

std::filesystem::path temporaryFilePath(std::string_view folder, std::string_view raceKey)
{
    const std::string name = text::windows1252ToUtf8(temporaryFileName(raceKey));
    return text::pathFromUtf8(text::PathStyle::native().join(folder, name));
}

} // namespace vexar::startlist

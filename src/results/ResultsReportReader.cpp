/*
 * Cuts a results report into lines and reads fields at fixed positions. Columns count from 1 and
 * are clipped at the line's end, so a short line gives empty fields rather than failing. ReportRun
 * uses these by line number: the title key, distance, wind and start texts come from the title
 * block, and the rank, lane, bib and result from each table line.
 */
#include "results/ResultsReportReader.h"

#include "text/Columns.h"
#include "text/Spaces.h"
#include "text/TextFile.h"

#include <algorithm>

namespace vexar::results {

using text::firstChars;
using text::lastChars;
namespace {

constexpr std::string_view kWindLabel = "Vitesse du vent :";
constexpr std::string_view kStartMarker = "D\xE9part";

// Characters first to last (counted from 1) of a line; those past its end are empty.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last)
{
    if (first > line.size())
        return {};
    return line.substr(first - 1, last - first + 1);
}

} // namespace

std::vector<std::string> splitReportLines(std::string_view contents)
{
    // CR LF, a lone CR and a lone LF all end a line.
    return text::splitLines(contents, text::LineBreaks::CrLfCrOrLf);
}

bool offsetLineShiftsTitleBlock(std::string_view line)
{
    return !line.empty() && line.front() == ' ';
}

bool isTableHeader(std::string_view line)
{
    return line.starts_with("Rang");
}

std::string titleKeyOf(std::string_view titleLine)
{
    // Leading spaces are skipped and at most five characters are kept. An all-space line gives an
    // empty key, which every non-empty start-list line then holds.
    const std::size_t first = titleLine.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(firstChars(titleLine.substr(first), 5));
}

std::string distanceOf(std::string_view raceLine)
{
    return std::string(text::trimSpaces(columns(raceLine, 24, 30)));
}

std::optional<std::string> raceLineWindField(std::string_view raceLine)
{
    const std::size_t label = raceLine.find(kWindLabel);
    if (label == std::string_view::npos)
        return std::nullopt;
    // the label's 17 characters, one separating character, then the value
    const std::size_t column = label + 1 + kWindLabel.size() + 1;
    return std::string(columns(raceLine, column, column + 4));
}

StartOrWindLine readStartOrWindLine(std::string_view line)
{
    StartOrWindLine read;
    if (line.find(kStartMarker) != std::string_view::npos) {
        read.isStart = true;
        read.startTextA = std::string(columns(line, 10, 21));
        // The two start texts overlap on columns 20 and 21, and only the second is trimmed.
        read.startTextB = std::string(text::trimSpaces(columns(line, 20, 34)));
    } else if (line.find(kWindLabel) != std::string_view::npos) {
        // on this line the value stands at fixed columns, wherever the label is
        read.windField = std::string(columns(line, 18, 22));
    }
    return read;
}

AthleteLine readAthleteLine(std::string_view line, bool starFormat)
{
    AthleteLine read;
    read.rank = std::string(text::trimSpaces(firstChars(line, 3)));
    const std::string_view laneField
        = starFormat ? lastChars(firstChars(line, 8), 4) : lastChars(firstChars(line, 7), 2);
    read.lane = std::string(text::trimSpaces(laneField));
    // The bib's seven-character window ends at column 13 plus the trimmed lane's length: lane "4"
    // gives columns 8 to 14, and a blank lane gives columns 7 to 13.
    read.bib = std::string(text::trimSpaces(lastChars(firstChars(line, 13 + read.lane.size()), 7)));
    read.result = std::string(text::trimSpaces(columns(line, 74, 88)));
    return read;
}

} // namespace vexar::results

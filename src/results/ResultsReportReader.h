#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::results {

// The texts a results report carries, read by line number and column as the timing system
// prints them. Every function takes a line as read (Windows-1252 bytes, one byte a
// character) and never fails: columns past the end of a line are empty.

/// The report's lines: CR LF, a lone CR and a lone LF each end a line (reports copied through
/// other tools lose their CRs); the last line needs no end.
std::vector<std::string> splitReportLines(std::string_view contents);

/// A line 2 that begins with a space shifts the title block down by one line.
bool offsetLineShiftsTitleBlock(std::string_view line);

/// A results-table header: "Rang" in the first four columns.
bool isTableHeader(std::string_view line);

/// The first five characters of the title line once its leading spaces are removed; it
/// names the race in the temporary start-list file.
std::string titleKeyOf(std::string_view titleLine);

/// Columns 24 to 30 of the race line, trimmed.
std::string distanceOf(std::string_view raceLine);

/// The five characters after "Vitesse du vent :" and one separating character, wherever
/// the label stands on the race line; none without the label.
std::optional<std::string> raceLineWindField(std::string_view raceLine);

/// What the line after the race line holds: either the start ("Départ") or the wind.
struct StartOrWindLine {
    bool isStart = false;
    std::string startTextA; ///< columns 10 to 21 as they stand
    std::string startTextB; ///< columns 20 to 34, trimmed
    std::optional<std::string> windField; ///< columns 18 to 22 of a wind line
};
StartOrWindLine readStartOrWindLine(std::string_view line);

/// The four texts of an athlete line, trimmed.
struct AthleteLine {
    std::string rank;
    std::string lane;
    std::string bib;
    std::string result;
};

/// Reads an athlete line in the STAR layout (lane in the last four of the first eight
/// characters) or the Lumiscope layout (lane in the last two of the first seven). The bib
/// follows the lane, so it moves with the lane's width.
AthleteLine readAthleteLine(std::string_view line, bool starFormat);

} // namespace vexar::results

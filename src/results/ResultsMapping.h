#pragma once

#include "results/ResultsReportReader.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexar::results {

// The rules that turn the texts of a results report into the values of the return records.
// All values are Windows-1252 text; numbers are written back as plain decimal digits.

/// Event, round and heat as the management program knows the race.
struct RaceIdentifiers {
    std::string event;
    std::string round;
    std::string heat;
};

/// The identifiers a base name of at least five characters carries: the event before the
/// last five characters, the round in the next two, and a heat whose length depends on where
/// the first "F" stands (so with an early "F" it takes in characters of round and event).
RaceIdentifiers identifiersFromBaseName(std::string_view baseName);

/// A semi-final ("SF") is always heat 3.
void applySemiFinalRule(RaceIdentifiers& ids);

/// Looks the race up in a temporary start-list file (its whole content): every line that
/// holds the title key gives the event, heat and round from its first three fields, in
/// that order, the last such line winning. An empty key matches every non-empty line.
void applyTemporaryStartList(RaceIdentifiers& ids, std::string_view titleKey, std::string_view contents);

/// The wind of the race line: its field with every space removed, or empty without one.
std::string windFromRaceLine(const std::optional<std::string>& field);

/// The wind of the wind line's five-character field: " Pas " is no wind ("NC"), a value
/// without a "-" gets a "+", spaces are removed.
std::string windFromWindLine(std::string_view field);

/// Rank, lane, bib and result of one athlete with their status and time.
struct AthleteValues {
    std::string rank;
    std::string lane;
    std::string bib;
    std::string result;
    std::string idStatus;
    std::string time;
};

/// The result up to its first "*", the marks the timing system puts after a time.
std::string cutAtStar(std::string_view result);

/// 400 m times in minutes ("1:02.345") become seconds ("62.345") where the layout allows
/// it; anything else stays as it is.
std::string apply400mRule(std::string_view result, std::string_view distance, bool starFormat);

/// The status code of a status word the layout accepts ("DQ" 4, "DNF" 3, ...), if any.
std::optional<std::string_view> statusCodeOf(std::string_view result, bool starFormat);

/// The time in ten-thousandths of a second, from the result text: the seconds (plus 60 per
/// minute before a colon), then the hundredths, then "00". Where minutes, seconds or
/// hundredths are not digits the time is "0", so that no stray text reaches the management
/// program.
std::string timeOf(std::string_view result);

/// Applies the athlete rules in order; none when the line has no rank, lane or bib (a blank
/// line of the table).
std::optional<AthleteValues> mapAthlete(const AthleteLine& line, std::string_view distance, bool starFormat);

} // namespace vexar::results

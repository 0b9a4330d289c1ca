#pragma once

#include "results/ResultsMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::results {

// Checks of a converted race against its own start list: what a bib typed wrong at the camera,
// an athlete in the wrong lane, a runner left out of the results or the wrong start list look
// like. They only warn: the records are the timing system's, and the operator decides.

/// What a warning is about.
enum class RaceWarningKind {
    NoTemporaryFile, ///< no temporary start-list file: event, round and heat from the file name
    RaceNotInTemporaryFile, ///< no line of the file holds the title key: the same
    NotOnStartList, ///< a bib of the results is not on the race's start list
    NoResult, ///< a bib of the start list has no line in the results, not even a status
    LaneDiffers, ///< a bib ran in another lane than the one drawn for it
    BibTwice, ///< a bib stands on more than one line of the results
    RanksOutOfOrder, ///< a ranked athlete is faster than the slowest of the rank before his
};

/// One warning about a converted race.
struct RaceWarning {
    RaceWarningKind kind;
    std::string bib; ///< UTF-8; empty when the warning is about the whole race
    /// In French, naming the race and the bib: "12F1JUM : dossard 123 absent de la liste de
    /// départ". UTF-8.
    std::string text;
};

/// A competitor line of a temporary start-list file ("lane,bib,name part 2,name part 1,fifth"),
/// Windows-1252 text as the file holds it.
struct StartListCompetitor {
    std::string lane;
    std::string bib;
};

/// The race's own start list in a temporary start-list file: the competitor lines after the
/// line the identifiers' look-up chooses (the last that holds the title key), up to the next
/// event line. None when no line holds the title key.
std::optional<std::vector<StartListCompetitor>> raceStartListOf(
    std::string_view contents, std::string_view titleKey);

/// A result text as the return files hold it ("10.52", "1:02.34", "2:10:15", "62.345") in
/// millionths of a second, so that times written in minutes compare with times in seconds; none
/// for a text that is no time (a status word, an empty result, "12.3x").
std::optional<std::uint64_t> raceTimeOf(std::string_view result);

/// Compares a race's athletes (as mapped, in the report's order) with its start list and with
/// each other. race names the race in the texts (the report's base name, UTF-8), and
/// "Temp" + race is its temporary start-list file, whose content (none: no file) the identifiers
/// were looked up in with the title key. Gives the warnings in a fixed order: the start list
/// missing, bibs not on it, bibs without a result, lanes, bibs twice, ranks.
std::vector<RaceWarning> checkRace(std::string_view race, const std::vector<AthleteValues>& athletes,
    const std::optional<std::string>& temporaryStartList, std::string_view titleKey);

} // namespace vexar::results

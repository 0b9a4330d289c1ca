#pragma once

#include <string>
#include <string_view>

namespace vexar::startlist {

/// Fields 0 to 3 of an event line of a start list, untrimmed, as split at commas.
struct EventFields {
    std::string_view number; ///< event number
    std::string_view round; ///< round number: "1", "3", "4" or anything else
    std::string_view heat; ///< heat number
    std::string_view name; ///< free-text event name, e.g. "110m haies JU M"
};

/// What an event line names, in the camera's and the temporary files' terms.
struct EventNaming {
    std::string roundCode;
    std::string distance;
    std::string categoryCode;
    std::string eventName;
    std::string raceKey;
};

/// "1", "3" and "4" become "S", "SF" and "F"; any other round number passes unchanged.
std::string roundCode(std::string_view round);

/// The text of the event name before its first lower-case "m", or previousDistance when the
/// name holds none. Spaces are kept; normalisedDistance() takes them out.
std::string leadingDistance(std::string_view eventName, std::string_view previousDistance);

/// Spaces removed, then the sprint and relay distances the camera counts differently
/// ("50" and "80" run as "100", "4X100" as "400", ...) replaced.
std::string normalisedDistance(std::string_view distance);

/// The age-category and sex code of an event name: two characters after a "/", then four
/// characters (spaces removed) from each category abbreviation found, the last one in the
/// list winning; previousCode when the name holds neither.
std::string categoryCode(std::string_view eventName, std::string_view previousCode);

/// A direct final ("100m finale directe BE F") is shown as its name before "directe"
/// followed by the heat number ("100m finale 1"); any other name passes unchanged.
std::string displayedEventName(std::string_view eventName, std::string_view heat);

/// Event number, round code, heat number and category code, joined with no separator.
std::string raceKey(std::string_view number, std::string_view roundCode, std::string_view heat,
    std::string_view categoryCode);

/// All of the above for one event line; the distance and the category code fall back on the
/// values kept from the previous event line of the run (empty for the first).
EventNaming nameEvent(
    const EventFields& fields, std::string_view previousDistance, std::string_view previousCategoryCode);

} // namespace vexar::startlist

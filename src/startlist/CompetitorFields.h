#pragma once

#include <string>

namespace vexar::startlist {

/// Fields 1 to 5 of a competitor line of a start list, untrimmed. An empty line among the
/// competitors empties the bib and keeps the rest from the competitor line before it.
struct CompetitorFields {
    std::string bib; ///< field 1
    std::string lane; ///< field 2
    std::string namePart1; ///< field 3
    std::string namePart2; ///< field 4
    std::string fifth; ///< field 5, usually the club
};

} // namespace vexar::startlist

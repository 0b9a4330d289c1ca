#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vexar::desk {

/// The names of the results folder's listing that have not been converted yet, in the listing's
/// order. A name is new when the recorded names do not hold it exactly; a recorded name that has
/// left the folder hides nothing and is never converted again. Both lists are expected in
/// lessByName order, as the file list and the list of converted names keep them; either may
/// come in another order, at the price of a sort. O(n log n) at worst; an unchanged folder
/// costs one comparison of the two lists.
std::vector<std::string> newResultsFiles(
    const std::vector<std::string>& listed, const std::vector<std::string>& recorded);

/// Where a name goes in a list kept in lessByName order: after every name that sorts before it
/// or equal to it.
std::size_t sortedPlace(const std::vector<std::string>& recorded, const std::string& name);

} // namespace vexar::desk

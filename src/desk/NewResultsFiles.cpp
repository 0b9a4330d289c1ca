#include "desk/NewResultsFiles.h"

#include "desk/Pickers.h"

#include <algorithm>

namespace vexar::desk {

std::vector<std::string> newResultsFiles(
    const std::vector<std::string>& listed, const std::vector<std::string>& recorded)
{
    // Every report converted and nothing else in the folder: the automatic mode's idle tick.
    if (listed == recorded)
        return {};

    std::vector<std::string> sortedRecorded;
    const std::vector<std::string>* known = &recorded;
    if (!std::is_sorted(recorded.cbegin(), recorded.cend(), lessByName)) {
        sortedRecorded = recorded;
        std::sort(sortedRecorded.begin(), sortedRecorded.end(), lessByName);
        known = &sortedRecorded;
    }

    std::vector<std::string> fresh;
    if (std::is_sorted(listed.cbegin(), listed.cend(), lessByName)) {
        // One walk over both lists: the order is total, so equal places hold equal names.
        auto next = known->cbegin();
        for (const std::string& name : listed) {
            while (next != known->cend() && lessByName(*next, name))
                ++next;
            if (next == known->cend() || *next != name)
                fresh.push_back(name);
        }
    } else {
        for (const std::string& name : listed) {
            if (!std::binary_search(known->cbegin(), known->cend(), name, lessByName))
                fresh.push_back(name);
        }
    }
    return fresh;
}

std::size_t sortedPlace(const std::vector<std::string>& recorded, const std::string& name)
{
    return std::size_t(
        std::upper_bound(recorded.cbegin(), recorded.cend(), name, lessByName) - recorded.cbegin());
}

} // namespace vexar::desk

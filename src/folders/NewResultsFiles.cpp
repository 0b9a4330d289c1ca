#include "folders/NewResultsFiles.h"

#include "ui/FileList.h"

#include <algorithm>

namespace vexar::folders {

namespace {

bool lessByName(const QString& a, const QString& b)
{
    return ui::FileList::lessByName(a, b);
}

} // namespace

QStringList newResultsFiles(const QStringList& listed, const QStringList& recorded)
{
    // Every report converted and nothing else in the folder: the automatic mode's idle tick.
    if (listed == recorded)
        return {};

    QStringList sortedRecorded;
    const QStringList* known = &recorded;
    if (!std::is_sorted(recorded.cbegin(), recorded.cend(), lessByName)) {
        sortedRecorded = recorded;
        std::sort(sortedRecorded.begin(), sortedRecorded.end(), lessByName);
        known = &sortedRecorded;
    }

    QStringList fresh;
    if (std::is_sorted(listed.cbegin(), listed.cend(), lessByName)) {
        // One walk over both lists: the order is total, so equal places hold equal names.
        auto next = known->cbegin();
        for (const QString& name : listed) {
            while (next != known->cend() && lessByName(*next, name))
                ++next;
            if (next == known->cend() || *next != name)
                fresh.push_back(name);
        }
    } else {
        for (const QString& name : listed) {
            if (!std::binary_search(known->cbegin(), known->cend(), name, lessByName))
                fresh.push_back(name);
        }
    }
    return fresh;
}

qsizetype sortedPlace(const QStringList& recorded, const QString& name)
{
    return std::upper_bound(recorded.cbegin(), recorded.cend(), name, lessByName) - recorded.cbegin();
}

} // namespace vexar::folders

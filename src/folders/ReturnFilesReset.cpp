#include "folders/ReturnFilesReset.h"

#include "folders/PathLabels.h"
#include "folders/ReturnRecordBoxes.h"
#include "results/ReturnRecords.h"

#include <QFile>

#include <string_view>

namespace vexar::folders {

void resetReturnFiles(const text::PathStyle& style, const QString& flif, ReturnRecordBoxes& records)
{
    if (!flif.trimmed().isEmpty()) {
        for (const std::string_view name :
            { results::kRaceReturnFileName, results::kAthleteReturnFileName }) {
            // Nothing to tell the operator: a file that is not there is as good as deleted.
            QFile::remove(
                returnFilePath(style, flif, QString::fromLatin1(name.data(), qsizetype(name.size()))));
        }
    }
    records.clear();
}

} // namespace vexar::folders

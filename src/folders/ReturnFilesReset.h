#pragma once

#include "text/PathStyle.h"

#include <QString>

namespace vexar::folders {

class ReturnRecordBoxes;

/// Starts the return files afresh: deletes LSTRRSLT.txt, then LSTRslt.txt, from the folder the
/// return-folder label names, and forgets every accumulated record, so that the next conversion
/// writes the header and its own records only. A file that cannot be deleted (missing,
/// read-only, in use) is passed over. A label naming no folder deletes nothing: the paths would
/// name files at the root of the drive.
void resetReturnFiles(const text::PathStyle& style, const QString& flif, ReturnRecordBoxes& records);

} // namespace vexar::folders

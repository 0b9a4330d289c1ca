#pragma once

#include "results/ReturnRecords.h"

class QListWidget;

namespace vexar::folders {

/// The records the return files hold, accumulated since the program started or since the last
/// reset, and their copies in the main window's hidden list boxes: race records in one box,
/// athlete records in the other, one item per record, in the same order. The conversion appends
/// to the lists; showRecords() brings the boxes in line.
class ReturnRecordBoxes {
public:
    ReturnRecordBoxes(QListWidget* raceRecords, QListWidget* athleteRecords);

    results::ReturnRecordLists& lists() { return m_lists; }
    const results::ReturnRecordLists& lists() const { return m_lists; }

    /// Adds to the boxes the records appended to the lists since the last call.
    void showRecords();
    /// Empties the lists and the boxes: the next conversion starts the return files afresh.
    void clear();

private:
    results::ReturnRecordLists m_lists;
    QListWidget* m_raceBox;
    QListWidget* m_athleteBox;
};

} // namespace vexar::folders

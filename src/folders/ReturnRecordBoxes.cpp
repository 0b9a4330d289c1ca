#include "folders/ReturnRecordBoxes.h"

#include "text/Encoding.h"

#include <QListWidget>

namespace vexar::folders {

namespace {

void mirror(QListWidget* box, const std::vector<std::string>& records)
{
    // Only the lists are ever appended to: a box holding more than its list has been emptied
    // behind the lists' back, and is filled again from the start.
    if (box->count() > qsizetype(records.size()))
        box->clear();
    QStringList added;
    for (std::size_t i = std::size_t(box->count()); i < records.size(); ++i)
        added.push_back(QString::fromStdString(text::windows1252ToUtf8(records[i])));
    if (!added.isEmpty())
        box->addItems(added);
}

} // namespace

ReturnRecordBoxes::ReturnRecordBoxes(QListWidget* raceRecords, QListWidget* athleteRecords)
    : m_raceBox(raceRecords)
    , m_athleteBox(athleteRecords)
{
}

void ReturnRecordBoxes::showRecords()
{
    mirror(m_raceBox, m_lists.raceRecords);
    mirror(m_athleteBox, m_lists.athleteRecords);
}

void ReturnRecordBoxes::clear()
{
    m_lists = {};
    m_raceBox->clear();
    m_athleteBox->clear();
}

} // namespace vexar::folders

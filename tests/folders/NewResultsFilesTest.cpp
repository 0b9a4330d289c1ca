#include "folders/NewResultsFiles.h"

#include "ui/QtPrint.h"

#include <gtest/gtest.h>

namespace vexar::folders {
namespace {

struct NewFilesCase {
    const char* name;
    QStringList listed; // the results folder as the file list shows it
    QStringList recorded; // the reports already converted
    QStringList expected; // the reports to convert now, in this order
};

class NewResultsFilesTest : public ::testing::TestWithParam<NewFilesCase> { };

TEST_P(NewResultsFilesTest, FindsTheReportsNotConvertedYetInTheListsOrder)
{
    const NewFilesCase& c = GetParam();
    EXPECT_EQ(newResultsFiles(c.listed, c.recorded), c.expected)
        << "listed " << c.listed.join(u',').toStdString() << ", recorded "
        << c.recorded.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewResultsFilesTest,
    ::testing::Values(
        // the first start of the mode
        NewFilesCase { "NothingRecorded", { "A.cl", "B.cl", "C.cl" }, {}, { "A.cl", "B.cl", "C.cl" } },
        NewFilesCase { "EmptyFolder", {}, {}, {} },
        NewFilesCase { "AllConverted", { "A.cl", "B.cl", "C.cl" }, { "A.cl", "B.cl", "C.cl" }, {} },
        // new reports wherever they sort
        NewFilesCase { "OneBeforeTheRecorded", { "A.cl", "B.cl", "C.cl" }, { "B.cl", "C.cl" }, { "A.cl" } },
        NewFilesCase {
            "BeforeAndAfter", { "A.cl", "B.cl", "C.cl", "D.cl" }, { "B.cl", "C.cl" }, { "A.cl", "D.cl" } },
        NewFilesCase { "InBetween", { "A.cl", "B.cl", "C.cl" }, { "A.cl", "C.cl" }, { "B.cl" } },
        // a recorded report has left the folder: the positions no longer line up, and neither
        // the reports still there nor the recorded one come back
        NewFilesCase { "RecordedReportRemoved", { "A.cl", "C.cl" }, { "A.cl", "B.cl", "C.cl" }, {} },
        NewFilesCase {
            "RemovedAndOneNewSameCount", { "A.cl", "C.cl", "D.cl" }, { "A.cl", "B.cl", "C.cl" }, { "D.cl" } },
        // another results folder while the recorded names are those of the former one
        NewFilesCase { "OtherFolder", { "R1.cl", "R2.cl" }, { "A.cl", "B.cl" }, { "R1.cl", "R2.cl" } },
        // the list sorts without regard to case; names are told apart exactly
        NewFilesCase { "CaseIgnoredInTheOrder", { "a.cl", "B.cl", "c.CL" }, { "B.cl" }, { "a.cl", "c.CL" } },
        NewFilesCase {
            "OtherCaseIsAnotherName", { "R12.CL", "r12.cl" }, { "R12.cl", "r12.cl" }, { "R12.CL" } },
        // lists that come in another order still find each name
        NewFilesCase { "RecordedOutOfOrder", { "A.cl", "B.cl", "C.cl" }, { "C.cl", "A.cl" }, { "B.cl" } },
        NewFilesCase { "ListedOutOfOrder", { "C.cl", "A.cl", "B.cl" }, { "A.cl" }, { "C.cl", "B.cl" } }),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    QStringList recorded;
    const char* added;
    qsizetype place;
};

class SortedPlaceTest : public ::testing::TestWithParam<PlaceCase> { };

TEST_P(SortedPlaceTest, KeepsTheRecordedNamesInTheFileListsOrder)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(sortedPlace(c.recorded, QString::fromLatin1(c.added)), c.place) << c.added;
}

INSTANTIATE_TEST_SUITE_P(Cases, SortedPlaceTest,
    ::testing::Values(PlaceCase { "Empty", {}, "B.cl", 0 },
        PlaceCase { "First", { "B.cl", "C.cl" }, "A.cl", 0 },
        PlaceCase { "Middle", { "A.cl", "C.cl" }, "b.cl", 1 },
        PlaceCase { "Last", { "A.cl", "B.cl" }, "c.cl", 2 },
        // upper case sorts before lower case among names equal but for case
        PlaceCase { "AfterItsUpperCaseTwin", { "R12.CL", "S1.cl" }, "R12.cl", 1 },
        PlaceCase { "BeforeItsLowerCaseTwin", { "r12.cl", "S1.cl" }, "R12.cl", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// Kept in that order, the recorded names and the folder's listing line up, so the large idle
// case is one pass.
TEST(NewResultsFiles, LargeFolderWithOneNewReport)
{
    QStringList listed;
    for (int i = 0; i < 5000; ++i)
        listed.push_back(QStringLiteral("%1F1M.cl").arg(i, 5, 10, QLatin1Char('0')));
    QStringList recorded = listed;
    recorded.removeAt(2500);
    EXPECT_EQ(newResultsFiles(listed, recorded), QStringList { listed.at(2500) });
}

} // namespace
} // namespace vexar::folders

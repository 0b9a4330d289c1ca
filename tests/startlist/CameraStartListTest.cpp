/*
 * Checks the three builders of the camera start list: one semicolon record per competitor, one per
 * event, and the file text that joins the records.
 */
#include "startlist/CameraStartList.h"

#include <gtest/gtest.h>

#include <string>

namespace vexar::startlist {
namespace {

struct CompetitorCase {
    const char* name;
    CompetitorFields competitor;
    bool starFormat;
    std::string expected;
};

class CameraCompetitorRecord : public testing::TestWithParam<CompetitorCase> { };

// A competitor record starts with three empty fields, then lane, bib, both name parts and the
// fifth field. starFormat true keeps namePart1 first and false swaps the two name parts, as the
// first two rows show.
TEST_P(CameraCompetitorRecord, PlacesTheNamesForTheCamera)
{
    const CompetitorCase& c = GetParam();
    const CompetitorFields& f = c.competitor;
    EXPECT_EQ(cameraCompetitorRecord(f, c.starFormat), c.expected)
        << "competitor line: ," << f.bib << ',' << f.lane << ',' << f.namePart1 << ',' << f.namePart2 << ','
        << f.fifth << (c.starFormat ? " (STAR)" : " (Lumiscope)");
}

// Values are copied as given: spaces stay, a semicolon inside a name becomes one more field, and
// bytes above 0x7F pass unchanged.
INSTANTIATE_TEST_SUITE_P(Rows, CameraCompetitorRecord,
    testing::Values(CompetitorCase { "Star", { "123", "4", "NOMA", "Prenoma", "CLUBA" }, true,
                        ";;;4;123;NOMA;Prenoma;CLUBA" },
        CompetitorCase {
            "Lumiscope", { "123", "4", "NOMA", "Prenoma", "CLUBA" }, false, ";;;4;123;Prenoma;NOMA;CLUBA" },
        CompetitorCase {
            "EmptyBib", { "", "5", "NOMB", "Prenomb", "CLUBB" }, true, ";;;5;;NOMB;Prenomb;CLUBB" },
        CompetitorCase { "AllEmpty", {}, false, ";;;;;;;" },
        CompetitorCase { "SpacesKept", { " 12 ", "3", "A", "B", "C" }, true, ";;;3; 12 ;A;B;C" },
        CompetitorCase {
            "SemicolonPassesAsExtraField", { "1", "2", "A;X", "B", "C" }, true, ";;;2;1;A;X;B;C" },
        CompetitorCase { "Windows1252Kept", { "1", "2", "B\xC9RARD", "\xC9lodie", "CA" }, false,
            ";;;2;1;\xC9lodie;B\xC9RARD;CA" }),
    [](const auto& info) { return std::string(info.param.name); });

// An event record holds the race key, seven empty fields, the distance and the name, so empty
// inputs still give nine semicolons.
TEST(CameraEventRecord, PutsKeyDistanceAndNameInTheirFields)
{
    EXPECT_EQ(cameraEventRecord("12F1JUM", "110", "110m haies JU M"), "12F1JUM;;;;;;;;110;110m haies JU M");
    EXPECT_EQ(cameraEventRecord("5F1BEF", "100", "100m finale 1"), "5F1BEF;;;;;;;;100;100m finale 1");
    EXPECT_EQ(cameraEventRecord("", "", ""), ";;;;;;;;;");
}

// Two CRLF pairs always come first, even with no records, and each record then ends with its own
// CRLF.
TEST(CameraStartListContents, StartsWithTwoEmptyLinesAndEndsEveryRecord)
{
    EXPECT_EQ(cameraStartListContents({}), "\r\n\r\n");
    EXPECT_EQ(
        cameraStartListContents({ "12F1JUM;;;;;;;;110;110m haies JU M", ";;;4;123;NOMA;Prenoma;CLUBA" }),
        "\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU M\r\n;;;4;123;NOMA;Prenoma;CLUBA\r\n");
}

} // namespace
} // namespace vexar::startlist

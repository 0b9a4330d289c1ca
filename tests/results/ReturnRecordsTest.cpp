/*
 * Checks how converted results become the two semicolon-separated return files: the header, the
 * race and athlete records, the path of each file, and the writing of both files together. Records
 * accumulate in a ReturnRecordLists whose lists start with the header, and writeReturnFiles puts
 * each whole list into its file, LSTRRSLT.txt for races and LSTRslt.txt for athletes. It returns
 * one message per file that could not be written, and an empty list when both were. Across the
 * pair, writing is all or nothing: when either file fails, both keep their old content and no
 * temporary file is left.
 */
#include "results/ReturnRecords.h"

#include "ScratchFolder.h"
#include "text/PathStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace vexar::results {
namespace {
namespace fs = std::filesystem;

// Event, round and heat, written first in every record built from them.
const RaceIdentifiers kIds { "12", "1", "F" };

TEST(RecordHeader, TenColumnsThenADoubleQuote)
{
    EXPECT_EQ(recordHeader(), "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"");
}

TEST(RecordHeaders, GoFirstIntoListsThatHaveNone)
{
    ReturnRecordLists lists;
    // Headers go only into lists that lack one, so a later call leaves a list that already starts
    // with its header at its current length.
    ensureRecordHeaders(lists);
    EXPECT_EQ(lists.raceRecords, std::vector<std::string> { std::string(recordHeader()) });
    EXPECT_EQ(lists.athleteRecords, std::vector<std::string> { std::string(recordHeader()) });

    lists.raceRecords.push_back("12;1;F;;;;;;Official;");
    ensureRecordHeaders(lists);
    EXPECT_EQ(lists.raceRecords.size(), 2u) << "a list with its header gets no second one";
    EXPECT_EQ(lists.athleteRecords.size(), 1u);
}

TEST(RaceRecord, NineValuesOneFewerThanTheHeader)
{
    // The three values are the two start texts and the wind, and the wind fills two neighbouring
    // fields: the record reads the ids, "Départ : 14:", "4:32:05", -0.4 twice, an empty field and
    // Official. That makes nine semicolon-ended values against the header's ten.
    const std::string record = raceRecord(kIds, { "D\xE9part : 14:", "4:32:05", "-0.4" });
    EXPECT_EQ(record, "12;1;F;D\xE9part : 14:;4:32:05;-0.4;-0.4;;Official;");
    EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 9);
    // Empty ids and values still give every separator and the Official status.
    EXPECT_EQ(raceRecord({}, {}), ";;;;;;;;Official;");
}

TEST(AthleteRecord, TenValuesWithLap9999)
{
    // The values 3, 12, 1045, 9.87, 1 and 98700 are rearranged under Rank, Lane, Bib, Result,
    // idStatus and Time in the header's order, with 9999 under Lap.
    const AthleteValues athlete { "3", "12", "1045", "9.87", "1", "98700" };
    EXPECT_EQ(athleteRecord(kIds, athlete), "12;1;F;9999;1045;12;1;98700;9.87;3;");
}

TEST(AthleteRecord, SemicolonsInValuesAreWrittenAsTheyAre)
{
    const AthleteValues athlete { "1", "4", "12;3", "10.23", "1", "102300" };
    // Nothing is escaped: the semicolons in the event "7;8" and the bib "12;3" each add a field,
    // so every later value moves one place right.
    EXPECT_EQ(athleteRecord({ "7;8", "1", "F" }, athlete), "7;8;1;F;9999;12;3;4;1;102300;10.23;1;");
}

TEST(ReturnFilePath, FolderSeparatorNameTrimmedWhole)
{
    // The separator comes from the platform's path style, so the expected paths hold the same
    // character that the code under test uses.
    const char sep = text::PathStyle::native().separator;
    const std::string s(1, sep);
    EXPECT_EQ(returnFilePath("ret", "LSTRRSLT.txt"), "ret" + s + "LSTRRSLT.txt");
    // Only the spaces in front of the folder go: "  ret " keeps its trailing space before the
    // separator.
    EXPECT_EQ(returnFilePath("  ret ", "LSTRslt.txt"), "ret " + s + "LSTRslt.txt");
    // no root exception: a folder ending in a separator gets a second one
    EXPECT_EQ(returnFilePath("ret" + s, "LSTRRSLT.txt"), "ret" + s + s + "LSTRRSLT.txt");
}

TEST(ReturnFilePath, FolderGivenOnTheCommandLineIsTakenAsGiven)
{
    const std::string s(1, text::PathStyle::native().separator);
    // AsGiven keeps the leading space that the default Trimmed reading removes.
    EXPECT_EQ(returnFilePath(" ret", "LSTRRSLT.txt", ReturnFolderText::AsGiven), " ret" + s + "LSTRRSLT.txt");
    EXPECT_EQ(returnFilePath(" ret", "LSTRRSLT.txt", ReturnFolderText::Trimmed), "ret" + s + "LSTRRSLT.txt");
}

#ifdef _WIN32
struct DrivePathCase {
    const char* name;
    const char* folder;
    const char* expected;
};

class WindowsReturnFilePath : public testing::TestWithParam<DrivePathCase> { };

TEST_P(WindowsReturnFilePath, FolderBackslashNameTrimmedWhole)
{
    EXPECT_EQ(returnFilePath(GetParam().folder, "LSTRRSLT.txt"), GetParam().expected)
        << "folder \"" << GetParam().folder << '"';
}

INSTANTIATE_TEST_SUITE_P(Folders, WindowsReturnFilePath,
    testing::Values(DrivePathCase { "Folder", "E:\\Ret", "E:\\Ret\\LSTRRSLT.txt" },
        // a folder label ending in a separator gives two in a row, which name the same file
        DrivePathCase { "FolderWithSeparator", "E:\\Ret\\", "E:\\Ret\\\\LSTRRSLT.txt" },
        DrivePathCase { "DriveRoot", "E:\\", "E:\\\\LSTRRSLT.txt" },
        DrivePathCase { "SpacesAround", "  E:\\Ret  ", "E:\\Ret  \\LSTRRSLT.txt" }),
    [](const auto& info) { return std::string(info.param.name); });
#endif

class ReturnFiles : public testing::Test {
protected:
    // Headers go in before the records, so each list holds the header line and then one record, as
    // the byte checks below expect.
    ReturnRecordLists listsWithOneRace()
    {
        ReturnRecordLists lists;
        ensureRecordHeaders(lists);
        lists.raceRecords.push_back(raceRecord(kIds, { "D\xE9part", "14:32", "+1.2" }));
        lists.athleteRecords.push_back(athleteRecord(kIds, { "1", "4", "123", "13.45", "1", "134500" }));
        return lists;
    }
    ScratchFolder m_folder;
};

TEST_F(ReturnFiles, HeaderAndRecordsEndWithCrLfInWindows1252)
{
    // Each line, the last included, ends with CR LF, and the bytes of a record, such as the single
    // E9 byte in Départ, reach the file unchanged.
    ASSERT_EQ(writeReturnFiles(listsWithOneRace(), m_folder.text()), std::vector<std::string> {});
    EXPECT_EQ(bytesOf(m_folder / "LSTRRSLT.txt"),
        "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"\r\n"
        "12;1;F;D\xE9part;14:32;+1.2;+1.2;;Official;\r\n");
    EXPECT_EQ(bytesOf(m_folder / "LSTRslt.txt"),
        "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"\r\n"
        "12;1;F;9999;123;4;1;134500;13.45;1;\r\n");
}

TEST_F(ReturnFiles, WholeListsReplaceTheOldFiles)
{
    // The old content is longer than the new one, so any byte of it left behind would show in the
    // final comparison.
    writeBytes(m_folder / "LSTRRSLT.txt", "an older and much longer content that must not survive\r\n");
    ReturnRecordLists lists = listsWithOneRace();
    ASSERT_EQ(writeReturnFiles(lists, m_folder.text()), std::vector<std::string> {});
    // The second write carries the whole list again; the race from the first call appears only
    // once, so the file is rewritten from the lists, not appended to.
    lists.raceRecords.push_back(raceRecord({ "13", "2", "1" }, {}));
    ASSERT_EQ(writeReturnFiles(lists, m_folder.text()), std::vector<std::string> {});
    EXPECT_EQ(bytesOf(m_folder / "LSTRRSLT.txt"),
        "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"\r\n"
        "12;1;F;D\xE9part;14:32;+1.2;+1.2;;Official;\r\n"
        "13;2;1;;;;;;Official;\r\n");
}

TEST_F(ReturnFiles, AFolderEndingInASeparatorIsWrittenAndNamedWithASingleOne)
{
    // With a trailing separator the file path doubles it, which still names the same file, so the
    // write lands in the scratch folder.
    const std::string folder = m_folder.text() + text::PathStyle::native().separator;
    ASSERT_EQ(writeReturnFiles(listsWithOneRace(), folder), std::vector<std::string> {});
    EXPECT_EQ(bytesOf(m_folder / "LSTRRSLT.txt").substr(0, 5), "Event");

    // A missing folder: the message names each file as the operator would write it.
    const std::vector<std::string> failures
        = writeReturnFiles(listsWithOneRace(), folder + "gone" + text::PathStyle::native().separator);
    ASSERT_EQ(failures.size(), 2u);
    const std::string shown = folder + "gone" + text::PathStyle::native().separator + "LSTRRSLT.txt";
    EXPECT_NE(failures[0].find("« " + shown + " »"), std::string::npos) << failures[0];
}

// The two files go together: a race record without its athletes, or athletes of a race the
// other file does not hold, would be imported out of step. When either cannot be written,
// both keep what they held, both are reported, and the lists keep every record.
struct BlockedFileCase {
    const char* name;
    std::string_view blocked; ///< the return file that cannot be written
    bool folderInItsPlace; ///< a folder stands where the file goes; otherwise it is read-only
    const char* reason;
};

class ReturnFilesTogether : public ReturnFiles, public testing::WithParamInterface<BlockedFileCase> { };

TEST_P(ReturnFilesTogether, OneThatCannotBeWrittenKeepsBothAsTheyWere)
{
    const BlockedFileCase& c = GetParam();
    // The other return file is the one not blocked; it is given old content so that the test can
    // see it kept.
    const std::string_view other
        = c.blocked == kRaceReturnFileName ? kAthleteReturnFileName : kRaceReturnFileName;
    writeBytes(m_folder / std::string(other), "old other\r\n");
    if (c.folderInItsPlace) {
        fs::create_directory(m_folder / std::string(c.blocked));
    } else {
        writeBytes(m_folder / std::string(c.blocked), "old blocked\r\n");
        // With every write permission removed, this case expects the read-only reason.
        fs::permissions(m_folder / std::string(c.blocked), fs::perms::owner_read | fs::perms::group_read);
    }
    const ReturnRecordLists lists = listsWithOneRace();

    const std::vector<std::string> failures = writeReturnFiles(lists, m_folder.text());

    const std::string blockedPath = returnFilePath(m_folder.text(), c.blocked);
    const std::string otherPath = returnFilePath(m_folder.text(), other);
    // The blocked file's message gives its full path and its reason. The other file's message
    // gives its path and says it was not replaced because of the blocked file, which it names by
    // file name only.
    const std::string blockedFailure
        = "le fichier de retour « " + blockedPath + " » n'a pas pu être écrit : " + c.reason;
    const std::string otherFailure = "le fichier de retour « " + otherPath + " » n'a pas été remplacé, car « "
        + std::string(c.blocked) + " » n'a pas pu être écrit";
    // The race file's message comes first, whichever file is blocked.
    if (c.blocked == kRaceReturnFileName)
        EXPECT_EQ(failures, (std::vector<std::string> { blockedFailure, otherFailure }));
    else
        EXPECT_EQ(failures, (std::vector<std::string> { otherFailure, blockedFailure }));
    EXPECT_EQ(bytesOf(m_folder / std::string(other)), "old other\r\n");
    if (c.folderInItsPlace)
        EXPECT_TRUE(fs::is_directory(m_folder / std::string(c.blocked)));
    else
        EXPECT_EQ(bytesOf(m_folder / std::string(c.blocked)), "old blocked\r\n");
    // Exactly two entries, the two return files, show that no temporary copy stays in the folder
    // after the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.root()), fs::directory_iterator()), 2)
        << "no temporary file may stay behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnFilesTogether,
    testing::Values(
        BlockedFileCase { "RaceFileReadOnly", kRaceReturnFileName, false, "le fichier est en lecture seule" },
        BlockedFileCase {
            "AthleteFileReadOnly", kAthleteReturnFileName, false, "le fichier est en lecture seule" },
        BlockedFileCase { "FolderInPlaceOfTheAthleteFile", kAthleteReturnFileName, true,
            "c'est un dossier, pas un fichier" }),
    [](const auto& info) { return std::string(info.param.name); });

// The management program may be reading the return file while a conversion replaces it. It
// must never see half a file: on Windows the open file cannot be replaced, which is reported
// and the records wait for the next run; elsewhere the reader goes on with the old file.
TEST_F(ReturnFiles, AFileHeldOpenByItsReaderIsNeverSeenHalfWritten)
{
    writeBytes(m_folder / "LSTRRSLT.txt", "old\r\n");
    // The reader opens the file before the write and reads it after, so it sees whatever its open
    // handle still points to.
    std::ifstream reader(m_folder / "LSTRRSLT.txt", std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    const ReturnRecordLists lists = listsWithOneRace();

    const std::vector<std::string> failures = writeReturnFiles(lists, m_folder.text());

    const std::string seenByReader(
        (std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    // The open handle still yields the old bytes while the path now holds the new file.
    EXPECT_EQ(seenByReader, "old\r\n");
    reader.close();
#ifdef _WIN32
    // On Windows the open race file cannot be replaced. The failure is reported, the race file
    // keeps its bytes and the athlete file is not created, so races and athletes stay matched
    // until a later run.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0],
        "le fichier de retour « " + returnFilePath(m_folder.text(), "LSTRRSLT.txt")
            + " » n'a pas pu être écrit : fichier en cours d'utilisation");
    EXPECT_EQ(bytesOf(m_folder / "LSTRRSLT.txt"), "old\r\n");
    EXPECT_FALSE(fs::exists(m_folder / "LSTRslt.txt")) << "the athletes wait with their race";
    // the next run, with the reader gone, writes every record
    EXPECT_EQ(writeReturnFiles(lists, m_folder.text()), std::vector<std::string> {});
#else
    EXPECT_EQ(failures, std::vector<std::string> {});
#endif
    // Both files end up holding their whole lists, one CR LF line each, on either platform.
    EXPECT_EQ(bytesOf(m_folder / "LSTRRSLT.txt"), text::joinLines(lists.raceRecords));
    EXPECT_EQ(bytesOf(m_folder / "LSTRslt.txt"), text::joinLines(lists.athleteRecords));
}

#ifdef _WIN32
// The management program may hold the athletes' file open while the race file could be
// replaced: neither is, so that the two never disagree.
TEST_F(ReturnFiles, AnAthleteFileHeldOpenKeepsTheRaceFileToo)
{
    writeBytes(m_folder / "LSTRRSLT.txt", "old races\r\n");
    writeBytes(m_folder / "LSTRslt.txt", "old athletes\r\n");
    std::ifstream reader(m_folder / "LSTRslt.txt", std::ios::binary);
    ASSERT_TRUE(reader.is_open());

    const std::vector<std::string> failures = writeReturnFiles(listsWithOneRace(), m_folder.text());
    reader.close();

    // The athlete file's message is second, and the race file, which nothing held, is still left
    // unreplaced.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1],
        "le fichier de retour « " + returnFilePath(m_folder.text(), "LSTRslt.txt")
            + " » n'a pas pu être écrit : fichier en cours d'utilisation");
    EXPECT_EQ(bytesOf(m_folder / "LSTRRSLT.txt"), "old races\r\n");
    EXPECT_EQ(bytesOf(m_folder / "LSTRslt.txt"), "old athletes\r\n");
}
#endif

TEST_F(ReturnFiles, MissingFolderFailsForBothFiles)
{
    // A folder that does not exist gives one failure per file, and the write does not create it.
    const std::vector<std::string> failures
        = writeReturnFiles(listsWithOneRace(), (m_folder / "gone").string());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("LSTRRSLT.txt"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("LSTRslt.txt"), std::string::npos) << failures[1];
    EXPECT_FALSE(fs::exists(m_folder / "gone"));
}

TEST_F(ReturnFiles, NoReturnFolderIsAFailureNotTheRootFolder)
{
    // Blanks that trim away to nothing leave no folder, which is reported for both files instead
    // of writing beside the root separator.
    const std::vector<std::string> failures = writeReturnFiles(listsWithOneRace(), "   ");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("aucun dossier de retour choisi"), std::string::npos) << failures[0];
}

TEST_F(ReturnFiles, NoReturnFolderAsGivenIsAFailureToo)
{
    const std::vector<std::string> failures
        = writeReturnFiles(listsWithOneRace(), "", ReturnFolderText::AsGiven);
    const std::string s(1, text::PathStyle::native().separator);
    // Taken as given, an empty folder still yields paths that start with the separator, and these
    // appear in the messages, but both writes fail.
    EXPECT_EQ(failures,
        (std::vector<std::string> { "le fichier de retour « " + s
                + "LSTRRSLT.txt » n'a pas pu être écrit : aucun dossier de retour choisi",
            "le fichier de retour « " + s
                + "LSTRslt.txt » n'a pas pu être écrit : aucun dossier de retour choisi" }));
}

} // namespace
} // namespace vexar::results

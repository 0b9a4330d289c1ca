/*
 * Tests converting a results report into two semicolon-separated return files, the race file
 * LSTRRSLT.txt and the athlete file LSTRslt.txt. The Conversion fixture writes report bytes into a
 * scratch folder and converts them through one ReturnFileKeeper. Its record lists persist across
 * the runs of a test, and the written files are read back to check them. Tests that need no files
 * call readResultsReport on text alone. Cases cover both column layouts, races named by the file
 * name or a temporary start-list file, accumulation and reset across runs, failures before the
 * title block ends, files that are not text, and the numbering of report lines.
 */
#include "results/ResultsConversion.h"

#include "ScratchFolder.h"
#include "text/Encoding.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace vexar::results {
namespace {
namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VEXAR_FIXTURES_DIR) / "results";
// Heads both record lists and both return files, so expected contents start with it.
const std::string kHeader(recordHeader());

std::string fixture(const char* name)
{
    // Fixtures are read as raw bytes, so their line ends and code-page bytes reach the conversion
    // unchanged.
    return bytesOf(kFixtures / name);
}

std::string crLf(const std::vector<std::string>& lines)
{
    return text::joinLines(lines);
}

// A Lumiscope athlete line: rank in columns 1 to 3, lane in 6 and 7, bib up to column 14,
// result from column 74.
std::string athlete(
    const std::string& rank, const std::string& lane, const std::string& bib, const std::string& result)
{
    // Example for rank "1", lane "4", bib "123": "1" is padded to three characters, then come two
    // spaces and the lane right-aligned in two columns (6 and 7), then the bib right-aligned in
    // seven (columns 8 to 14). Spaces then fill up to column 73. The rank is cut to three
    // characters, but a lane or bib that is too long is not cut, only left unpadded.
    std::string line = rank;
    line.resize(3, ' ');
    line += "  " + std::string(2 - std::min<std::size_t>(2, lane.size()), ' ') + lane;
    line += std::string(7 - std::min<std::size_t>(7, bib.size()), ' ') + bib;
    line.resize(73, ' ');
    return line + result;
}

std::vector<std::string> lines(const std::vector<std::string>& head, std::vector<std::string> tail = {})
{
    // Copies head and appends tail, so a table of lines can be extended without changing it.
    std::vector<std::string> all = head;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// The records of the Lumiscope fixture read with the base name 12F1JUM, after the header.
const std::vector<std::string> kLumiscopeAthletes = {
    "9999;123;4;1;134500;13.45;1;",
    "9999;7;5;1;138000;13.80;2;",
    "9999;1045;12;1;98700;9.87;3;",
    "9999;88;6;4;0;0.00;0;",
    "9999;99;7;3;0;0.00;0;",
    "9999;55;3;2;0;0.00;0;",
};

// Puts the race identifiers before each record, as the athlete file writes them.
std::vector<std::string> prefixed(const std::string& prefix, const std::vector<std::string>& records)
{
    std::vector<std::string> out;
    for (const std::string& record : records)
        out.push_back(prefix + record);
    return out;
}

class Conversion : public testing::Test {
protected:
    // Converts a report written into the scratch folder under the given name.
    ResultsConversionResult convert(const std::string& bytes, const std::string& fileName, bool star = false,
        std::optional<std::string> tempFolder = std::nullopt)
    {
        // Reports go into a separate "in" folder, so they never sit beside the return files.
        fs::create_directories(m_folder / "in");
        writeBytes(m_folder / ("in/" + fileName), bytes);
        return convertAt(
            text::utf8FromPath(m_folder / ("in/" + fileName)), fileName, star, std::move(tempFolder));
    }
    // Takes any path, including an empty one, a folder or a device, so failing reads can be tested
    // without writing a report.
    ResultsConversionResult convertAt(const std::string& path, const std::string& fileName, bool star = false,
        std::optional<std::string> tempFolder = std::nullopt)
    {
        ResultsConversionInput input;
        input.resultsFile = path;
        input.fileName = fileName;
        // Every conversion of a test writes into the same "ret" folder, which is what lets runs
        // accumulate.
        input.returnFolder = returnFolder();
        input.starFormat = star;
        input.tempFolder = std::move(tempFolder);
        return convertResultsReport(input, m_files, m_keeper);
    }
    std::string returnFolder() const { return text::utf8FromPath(m_folder / "ret"); }
    std::string raceFile() const { return bytesOf(m_folder / "ret" / "LSTRRSLT.txt"); }
    std::string athleteFile() const { return bytesOf(m_folder / "ret" / "LSTRslt.txt"); }
    // True if either return file exists, so a failure that wrote only one file is still caught.
    bool returnFilesExist() const
    {
        return fs::exists(m_folder / "ret" / "LSTRRSLT.txt") || fs::exists(m_folder / "ret" / "LSTRslt.txt");
    }
    // The return folder must exist before any conversion can write into it. The unwritable-folder
    // test removes it on purpose.
    void SetUp() override { fs::create_directories(m_folder / "ret"); }

    ScratchFolder m_folder;
    ReturnRecordLists m_lists;
    SystemConversionFiles m_files;
    // Declared after the files and lists it is built from, since members are built in declaration
    // order.
    ReturnFileKeeper m_keeper { m_files, m_lists };
};

// ---- whole reports, both layouts, both title-block offsets

TEST_F(Conversion, LumiscopeWithItsTemporaryStartListFile)
{
    const ResultsConversionResult result = convert(fixture("lumiscope-indented-start-line.cl"), "12F1JUM.cl",
        false, text::utf8FromPath(kFixtures / "temp"));
    ASSERT_TRUE(result.ok()) << result.failure;
    // The report holds six athlete lines, including the three with a status and no time.
    EXPECT_EQ(result.raceRecordsAdded, 1u);
    EXPECT_EQ(result.athleteRecordsAdded, 6u);
    // the temporary file's event line gives Event 12, Heat F and Round 1
    EXPECT_EQ(raceFile(), crLf({ kHeader, "12;1;F;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;" }));
    EXPECT_EQ(athleteFile(), crLf(lines({ kHeader }, prefixed("12;1;F;", kLumiscopeAthletes))));
}

TEST_F(Conversion, WithoutTemporaryFolderTheBaseNameNamesTheRace)
{
    const ResultsConversionResult result = convert(fixture("lumiscope-indented-start-line.cl"), "12F1JUM.cl");
    ASSERT_TRUE(result.ok()) << result.failure;
    // With no temporary file, "12F1JUM" gives the identifiers "12;F1;F1JUM".
    EXPECT_EQ(m_lists.raceRecords,
        lines({ kHeader, "12;F1;F1JUM;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;" }));
    EXPECT_EQ(m_lists.athleteRecords, lines({ kHeader }, prefixed("12;F1;F1JUM;", kLumiscopeAthletes)));
}

TEST_F(Conversion, TemporaryFolderWithoutTheRacesFileIsNoFailure)
{
    // The scratch folder holds no Temp12F2JUM file, so the race falls back to its base name
    // instead of failing.
    const ResultsConversionResult result
        = convert(fixture("lumiscope-indented-start-line.cl"), "12F2JUM.cl", false, m_folder.text());
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_TRUE(m_lists.raceRecords.at(1).starts_with("12;F2;F2JUM;")) << m_lists.raceRecords.at(1);
}

#ifdef _WIN32
// A drive root already ends in its separator: the temporary file lies right in it.
TEST_F(Conversion, TemporaryStartListInADriveRoot)
{
    const std::string root = "C:\\";
    const std::string baseName = "12F1VEXARROOT";
    const fs::path temporaryFile = fs::path(root) / ("Temp" + baseName);
    writeBytes(temporaryFile, bytesOf(kFixtures / "temp" / "Temp12F1JUM"));

    const ResultsConversionResult result
        = convert(fixture("lumiscope-indented-start-line.cl"), baseName + ".cl", false, root);
    // Removed before any assertion, because a failing ASSERT returns from the test and would leave
    // the file in the drive root.
    fs::remove(temporaryFile);

    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_TRUE(m_lists.raceRecords.at(1).starts_with("12;1;F;")) << m_lists.raceRecords.at(1);
}
#endif

TEST_F(Conversion, StarLayoutNotIndentedWithWindLineAnd400Metres)
{
    // The last argument selects the star column layout.
    const ResultsConversionResult result = convert(fixture("star-400m-wind-line.cl"), "40SF002.cl", true);
    ASSERT_TRUE(result.ok()) << result.failure;
    // a semi-final is heat 3; the wind line's value gets its sign
    EXPECT_EQ(raceFile(), crLf({ kHeader, "40;SF;3;;;+1.2;+1.2;;Official;" }));
    EXPECT_EQ(athleteFile(),
        crLf({ kHeader,
            "40;SF;3;9999;210;3;1;624500;62.345;1;", // 102.345 over 400 m in seven characters
            "40;SF;3;9999;17;12;1;623400;1:02.34;2;", // a colon in the seconds: timed as written
            "40;SF;3;9999;301;5;1;657100;1:05.871;3;", // eight characters stay in STAR
            "40;SF;3;9999;44;6;3;0;0.00;0;",
            "40;SF;3;9999;45;7;1;0;DSQ;;", // not a status word in STAR
            "40;SF;3;9999;46;8;1;598700;59.87;4;" })); // minutes of earlier lines do not carry over
}

TEST_F(Conversion, TheLayoutDecidesTheColumns)
{
    // The same star report is read without the star flag, to show the columns move with the flag
    // and not with the content.
    const ResultsConversionResult result = convert(fixture("star-400m-wind-line.cl"), "40SF002.cl", false);
    ASSERT_TRUE(result.ok()) << result.failure;
    ASSERT_EQ(m_lists.athleteRecords.size(), 7u);
    // read as Lumiscope, the STAR lane column is blank and the bib loses a digit
    EXPECT_EQ(m_lists.athleteRecords[1], "40;SF;3;9999;21;;1;624500;62.345;1;");
    EXPECT_EQ(m_lists.athleteRecords[5], "40;SF;3;9999;4;;4;0;0.00;0;");
}

TEST_F(Conversion, NoResultsTableGivesTheRaceAlone)
{
    const ResultsConversionResult result = convert(fixture("no-results-table.cl"), "1010203.cl");
    ASSERT_TRUE(result.ok()) << result.failure;
    // With no table, "NC" stands where the two wind values go, and the athlete file keeps only its
    // header.
    EXPECT_EQ(raceFile(), crLf({ kHeader, "10;10;203;;;NC;NC;;Official;" }));
    EXPECT_EQ(athleteFile(), crLf({ kHeader }));
}

TEST_F(Conversion, LoneLfEndsReportLines)
{
    std::string report = fixture("lumiscope-indented-start-line.cl");
    // Removes every carriage return, so each line ends in a bare LF.
    std::erase(report, '\r');
    const ResultsConversionResult result = convert(report, "12F1JUM.cl");
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_EQ(m_lists.athleteRecords, lines({ kHeader }, prefixed("12;F1;F1JUM;", kLumiscopeAthletes)));
}

TEST_F(Conversion, FileNameBecomesWindows1252ContentAndFindsItsTemporaryFileByItsOwnName)
{
    const std::string name = "12é34F.cl"; // UTF-8, as the labels hold it
    // The temporary file is named with the UTF-8 spelling, unconverted, while the records must
    // hold the Windows-1252 byte.
    writeBytes(m_folder / "Temp12é34F", "7,H,2,110m haies,\r\n");
    const ResultsConversionResult result
        = convert(fixture("lumiscope-indented-start-line.cl"), name, false, m_folder.text());
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_TRUE(m_lists.raceRecords.at(1).starts_with("7;2;H;")) << m_lists.raceRecords.at(1);

    // Empties the lists, so the second run's race record lands where the first run's did.
    m_lists = {};
    ASSERT_TRUE(convert(fixture("lumiscope-indented-start-line.cl"), name).ok());
    // The literal is split in two because a hex escape takes every hex digit after it, so
    // "\xE934F" would read as one escape.
    EXPECT_TRUE(m_lists.raceRecords.at(1).starts_with("1;2\xE9;12\xE9"
                                                      "34F;"))
        << m_lists.raceRecords.at(1);
}

TEST_F(Conversion, FileNameCannotReachOutsideTheTemporaryFolder)
{
    // a name with a separator in its base name would open a file in another folder
    fs::create_directories(m_folder / "Tempsub");
    // This is the file that "Temp" joined with "sub/12F1JUM" would reach. The expected record
    // shows base-name identifiers, so it was not read.
    writeBytes(m_folder / "Tempsub/12F1JUM", "7,H,2,110m haies,\r\n");
    const ResultsConversionResult result
        = convertAt(text::utf8FromPath(kFixtures / "lumiscope-indented-start-line.cl"), "sub/12F1JUM.cl",
            false, m_folder.text());
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_TRUE(m_lists.raceRecords.at(1).starts_with("sub/12;F1;b/12F1JUM;")) << m_lists.raceRecords.at(1);
}

// ---- accumulation over runs

TEST_F(Conversion, RunsAccumulateInOrderUnderOneHeaderAndARaceConvertedAgainKeepsItsPlace)
{
    ASSERT_TRUE(convert(fixture("no-results-table.cl"), "1010203.cl").ok());
    ASSERT_TRUE(convert(fixture("lumiscope-indented-start-line.cl"), "12F1JUM.cl").ok());
    // Converting 1010203 again replaces its earlier record in place: it stays first, ahead of
    // 12F1JUM.
    const ResultsConversionResult again = convert(fixture("no-results-table.cl"), "1010203.cl");
    ASSERT_TRUE(again.ok()) << again.failure;
    EXPECT_TRUE(again.splice.replaced);
    EXPECT_EQ(raceFile(),
        crLf({ kHeader, "10;10;203;;;NC;NC;;Official;",
            "12;F1;F1JUM;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;" }));
    // Only 12F1JUM has athletes, since the no-table report adds none.
    EXPECT_EQ(athleteFile(), crLf(lines({ kHeader }, prefixed("12;F1;F1JUM;", kLumiscopeAthletes))));

    // a reset starts the files afresh at the next run
    m_keeper.reset(returnFolder(), ReturnFolderText::AsGiven);
    ASSERT_TRUE(convert(fixture("no-results-table.cl"), "1010203.cl").ok());
    EXPECT_EQ(raceFile(), crLf({ kHeader, "10;10;203;;;NC;NC;;Official;" }));
    EXPECT_EQ(athleteFile(), crLf({ kHeader }));
}

TEST_F(Conversion, ReturnFileThatCannotBeWrittenIsReportedAndItsRecordsWaitForTheNextRun)
{
    // Without the folder the write fails. The message quotes the folder and the system's reason.
    fs::remove(m_folder / "ret");
    const ResultsConversionResult failed = convert(fixture("no-results-table.cl"), "1010203.cl");
    EXPECT_EQ(failed.failure,
        "les fichiers de retour de « " + returnFolder()
            + " » ne sont pas écrits : fichier ou dossier introuvable");
    // Reading succeeded and only the writing failed, so the title block is reported as ended.
    EXPECT_TRUE(failed.titleBlockEnded);
    // The header and the race record stay in the lists, and the next successful run writes them
    // out.
    EXPECT_EQ(m_lists.raceRecords.size(), 2u);

    fs::create_directories(m_folder / "ret");
    ASSERT_TRUE(convert(fixture("lumiscope-indented-start-line.cl"), "12F1JUM.cl").ok());
    EXPECT_EQ(raceFile(),
        crLf({ kHeader, "10;10;203;;;NC;NC;;Official;",
            "12;F1;F1JUM;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;" }));
}

// ---- failures before the title block ends

struct FailureCase {
    const char* name;
    // Whatever the fileName, a report ending in ".cl" is read as a fixture; anything else, the
    // empty string included, is passed as the bytes.
    std::string report; // fixture name, or the bytes when fileName starts with '!'
    std::string fileName;
    std::string reason;
};

class ConversionFailure : public Conversion, public testing::WithParamInterface<FailureCase> { };

TEST_P(ConversionFailure, EndsTheRunWithItsReasonAndWritesNothing)
{
    const FailureCase& c = GetParam();
    // So the empty report and the three-line report are used as bytes.
    const std::string bytes = c.report.ends_with(".cl") ? fixture(c.report.c_str()) : c.report;
    const ResultsConversionResult result = convert(bytes, c.fileName);
    EXPECT_EQ(result.failure, c.reason);
    EXPECT_FALSE(result.titleBlockEnded);
    // Failing before the title block ends must leave no return file and no race record behind.
    EXPECT_FALSE(returnFilesExist());
    EXPECT_EQ(m_lists.raceRecords, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionFailure,
    testing::Values(FailureCase { "NoDotInTheName", "no-results-table.cl", "1010203",
                        "le nom de fichier « 1010203 » n'a pas de « . »" },
        FailureCase { "BaseNameOfFour", "no-results-table.cl", "1234.cl",
            "le nom de base « 1234 » a moins de cinq caractères" },
        // five bytes of UTF-8 but four characters
        FailureCase { "BaseNameCountsCharacters", "no-results-table.cl", "1é34.cl",
            "le nom de base « 1é34 » a moins de cinq caractères" },
        FailureCase { "BaseNameBeforeTheFirstDot", "no-results-table.cl", "1234.56789.cl",
            "le nom de base « 1234 » a moins de cinq caractères" },
        FailureCase { "TitleBlockEndsEarly", "title-block-ends-early.cl", "1010203.cl",
            "le fichier se termine à la ligne 13, avant la fin de son bloc de titre (ligne 14)" },
        FailureCase { "IndentedTitleBlockEndsEarly", std::string(" \r\n", 3) + std::string(" \r\n") + "x\r\n",
            "1010203.cl",
            "le fichier se termine à la ligne 3, avant la fin de son bloc de titre (ligne 15)" },
        FailureCase { "EmptyFile", "", "1010203.cl", "le fichier est vide : il n'a pas de bloc de titre" },
        // the name is looked at once a line has been read
        FailureCase {
            "EmptyFileWithoutDot", "", "1010203", "le fichier est vide : il n'a pas de bloc de titre" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Conversion, NoFileChosen)
{
    // An empty path means no report was chosen, and nothing is read or written.
    const ResultsConversionResult result = convertAt("", "1010203.cl");
    EXPECT_EQ(result.failure, "aucun fichier de résultats choisi");
    EXPECT_EQ(m_lists.raceRecords, std::vector<std::string>());
    EXPECT_EQ(m_lists.athleteRecords, std::vector<std::string>());
    EXPECT_FALSE(returnFilesExist());
}

TEST_F(Conversion, FileThatCannotBeReadGivesTheSystemsReason)
{
    const ResultsConversionResult missing = convertAt(text::utf8FromPath(m_folder / "none.cl"), "none1.cl");
    // The system's wording differs between platforms, so only the prefix and a non-empty reason
    // are checked.
    EXPECT_TRUE(missing.failure.starts_with("le fichier de résultats ne peut pas être lu : "))
        << missing.failure;
    EXPECT_GT(missing.failure.size(), std::string("le fichier de résultats ne peut pas être lu : ").size());

    // A folder can be opened on some systems, so it gets its own reason.
    const ResultsConversionResult folder = convertAt(m_folder.text(), "folder.cl");
    EXPECT_EQ(
        folder.failure, "le fichier de résultats ne peut pas être lu : c'est un dossier, pas un fichier");
    EXPECT_FALSE(returnFilesExist());
}

// ---- files that are not Windows-1252 text

TEST_F(Conversion, Utf8ReportWithItsMarkReadsAsItsWindows1252Twin)
{
    const ResultsConversionResult result
        = convert(fixture("utf8-bom-letters-outside-windows-1252.cl"), "12F1JUM.cl");
    ASSERT_TRUE(result.ok()) << result.failure;
    // the meeting's town, "Łódź", has two letters the code page cannot hold
    EXPECT_EQ(result.warnings,
        std::vector<std::string> {
            "fichier lu en UTF-8 : 2 caractères que Windows-1252 ne peut pas écrire sont devenus « ? »" });
    EXPECT_EQ(
        raceFile(), crLf({ kHeader, "12;F1;F1JUM;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;" }));
    EXPECT_EQ(athleteFile(), crLf(lines({ kHeader }, prefixed("12;F1;F1JUM;", kLumiscopeAthletes))));

    // the same report in Windows-1252 says nothing
    EXPECT_EQ(convert(fixture("lumiscope-indented-start-line.cl"), "12F1JUM.cl").warnings,
        std::vector<std::string> {});
}

struct NotTextCase {
    const char* name;
    const char* fixture; // nullptr: random bytes
    const char* reason;
};

class ReportThatIsNotText : public Conversion, public testing::WithParamInterface<NotTextCase> { };

// A report that is not text must not pass for a race without athletes: the return files
// keep what they held, and the lists too.
TEST_P(ReportThatIsNotText, IsRefusedAndTheReturnFilesKeepTheirContent)
{
    const NotTextCase& c = GetParam();
    std::string bytes;
    if (c.fixture) {
        bytes = fixture(c.fixture);
    } else {
        // The fixed seed gives the same 65536 bytes on every run, so the expected reason holds
        // each time.
        std::mt19937 random(12);
        for (int i = 0; i < 1 << 16; ++i)
            bytes += static_cast<char>(random() & 0xFF);
    }
    // A good report is converted first, so the return files and lists hold content that the
    // refused report must leave untouched.
    ASSERT_TRUE(convert(fixture("no-results-table.cl"), "1010203.cl").ok());
    const std::string races = raceFile();
    const std::string athletes = athleteFile();
    // A copy, not a reference, so later changes to m_lists show up as differences.
    const ReturnRecordLists before = m_lists;

    const ResultsConversionResult result = convert(bytes, "12F1JUM.cl");

    EXPECT_EQ(result.failure, std::string("le fichier de résultats ne peut pas être lu : ") + c.reason);
    EXPECT_FALSE(result.titleBlockEnded);
    EXPECT_EQ(raceFile(), races);
    EXPECT_EQ(athleteFile(), athletes);
    EXPECT_EQ(m_lists.raceRecords, before.raceRecords);
    EXPECT_EQ(m_lists.athleteRecords, before.athleteRecords);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportThatIsNotText,
    testing::Values(NotTextCase { "Utf16", "utf16-little-endian.cl",
                        "ce n'est pas un fichier texte Windows-1252 : il est en UTF-16" },
        NotTextCase { "NulByte", "nul-byte-in-athlete-line.cl",
            "ce n'est pas un fichier texte : il contient des octets nuls" },
        NotTextCase {
            "RandomBytes", nullptr, "ce n'est pas un fichier texte : il contient des octets nuls" }),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// An endless device or a pipe read as a report would grow without bound or wait for ever.
TEST_F(Conversion, ReportThatIsNotARegularFileIsRefusedAtOnce)
{
    // Reading /dev/zero never ends, and reading the FIFO at the next line would wait for a writer.
    // Both must be refused before any read.
    fs::create_symlink("/dev/zero", m_folder / "12F1JUM.cl");
    // 0600 lets only the owner read and write.
    ASSERT_EQ(::mkfifo((m_folder / "12F2JUM.cl").c_str(), 0600), 0);
    for (const char* name : { "12F1JUM.cl", "12F2JUM.cl" }) {
        const ResultsConversionResult result = convertAt(text::utf8FromPath(m_folder / name), name);
        EXPECT_EQ(result.failure,
            "le fichier de résultats ne peut pas être lu : ce n'est pas un fichier ordinaire (périphérique, "
            "tube ou socket)")
            << name;
    }
    EXPECT_FALSE(returnFilesExist());
}
#endif

TEST_F(Conversion, ReportLargerThanTheLimitIsRefusedWithTheLimitNamed)
{
    writeBytes(m_folder / "12F1JUM.cl", fixture("no-results-table.cl"));
    // 64 << 20 is 67108864, so the file is one byte over 64 MiB. resize_file pads it with zero
    // bytes, yet the expected reason is its size, not its nul bytes, so size is checked first.
    fs::resize_file(m_folder / "12F1JUM.cl", (std::size_t(64) << 20) + 1);
    const ResultsConversionResult result
        = convertAt(text::utf8FromPath(m_folder / "12F1JUM.cl"), "12F1JUM.cl");
    EXPECT_EQ(result.failure,
        "le fichier de résultats ne peut pas être lu : le fichier dépasse la taille permise de 64 Mio");
    EXPECT_FALSE(returnFilesExist());
}

// ---- line numbering, over the report's text alone

ResultsConversionResult readReport(const std::vector<std::string>& reportLines, ReturnRecordLists& lists,
    std::string_view fileName = "1010203.cl", const TemporaryStartListSource& source = {})
{
    // Works on the text alone, without the star layout. The empty source means no temporary start
    // list is looked up.
    return readResultsReport(crLf(reportLines), fileName, false, source, lists);
}

// Lines 1 to 13 of a report whose line 2 is not indented.
std::vector<std::string> titleBlockOf13Lines()
{
    return { "VEXAR", "Meeting", "", "", "", "", "", "", "", "  100m SE F", "",
        "Epreuve 12 - Finale    100       Vitesse du vent : +0.3  m/s", "Heure de D\xE9part : 15:10:00" };
}

TEST(ReportLines, RangOnTheLastTitleLineMakesTheRaceRecordTwice)
{
    ReturnRecordLists lists;
    const ResultsConversionResult result = readReport(
        lines(titleBlockOf13Lines(), { "Rang", "----", athlete("1", "4", "123", "10.23") }), lists);
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_EQ(result.raceRecordsAdded, 2u);
    ASSERT_EQ(lists.raceRecords.size(), 3u);
    // The two race records are the same line.
    EXPECT_EQ(lists.raceRecords[1], lists.raceRecords[2]);
    EXPECT_EQ(lists.athleteRecords, lines({ kHeader, "10;10;203;9999;123;4;1;102300;10.23;1;" }));
}

TEST(ReportLines, SpacedOutRangOnLine2StartsTheTableAtLine4)
{
    std::vector<std::string> report = { "VEXAR", "R a n g", athlete("9", "9", "999", "9.99") };
    for (int bib = 104; bib <= 115; ++bib)
        report.push_back(athlete("1", "4", std::to_string(bib), "10.23"));
    ReturnRecordLists lists;
    const ResultsConversionResult result = readReport(report, lists);
    ASSERT_TRUE(result.ok()) << result.failure;
    // the "Rang" line sets the offset, so the title block ends at line 15
    EXPECT_EQ(result.raceRecordsAdded, 1u);
    ASSERT_EQ(lists.athleteRecords.size(), 13u);
    EXPECT_EQ(lists.athleteRecords[1], "10;10;203;9999;104;4;1;102300;10.23;1;");
    EXPECT_EQ(lists.athleteRecords[12], "10;10;203;9999;115;4;1;102300;10.23;1;");
}

TEST(ReportLines, BlankTableLineDoesNotCountAndShiftsTheTitleBlock)
{
    // "Rang" at line 3 opens the table and sets the offset; the blank line after the first
    // athlete does not count, so the numbered race line 13 is the 14th line of the file
    std::vector<std::string> report
        = { "VEXAR", "Meeting", "Rang", "----", athlete("1", "4", "101", "10.23"), "" };
    for (int bib = 102; bib <= 107; ++bib)
        report.push_back(athlete("1", "4", std::to_string(bib), "10.23"));
    report.push_back("Epreuve 12 - Finale    100       Vitesse du vent : +9.9  m/s"); // numbered 12
    report.push_back("Epreuve 12 - Finale    100       Vitesse du vent : -2.0  m/s"); // numbered 13
    report.push_back("Temps officiel");
    report.push_back("fin");
    ReturnRecordLists lists;
    const ResultsConversionResult result = readReport(report, lists);
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_EQ(lists.raceRecords, lines({ kHeader, "10;10;203;;;-2.0;-2.0;;Official;" }));
    // every numbered line after the table header's next line is an athlete line
    EXPECT_EQ(result.athleteRecordsAdded, 11u);
}

TEST(ReportLines, RangNotInColumnOneOpensNoTable)
{
    ReturnRecordLists lists;
    const ResultsConversionResult result
        = readReport(lines(titleBlockOf13Lines(),
                         { "", " Rang", "----", athlete("1", "4", "123", "10.23"), "rang", "--",
                             athlete("2", "5", "124", "10.50") }),
            lists);
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_EQ(result.athleteRecordsAdded, 0u);
}

TEST(ReportLines, AthletesBeforeTheTitleBlockEndsKeepTheBaseNamesIdentifiers)
{
    // the table opens inside the title block: its athletes come before the semi-final rule
    std::vector<std::string> report = { "VEXAR", "Meeting", "Rang", "----" };
    for (int bib = 105; bib <= 115; ++bib)
        report.push_back(athlete("1", "4", std::to_string(bib), "10.23"));
    ReturnRecordLists lists;
    const ResultsConversionResult result = readReport(report, lists, "10SF102.cl");
    ASSERT_TRUE(result.ok()) << result.failure;
    // "10SF102" is read as a semi-final, heat 3.
    EXPECT_TRUE(lists.raceRecords.at(1).starts_with("10;SF;3;")) << lists.raceRecords.at(1);
    EXPECT_TRUE(lists.athleteRecords.at(1).starts_with("10;SF;0SF102;9999;105;"))
        << lists.athleteRecords.at(1);
    EXPECT_TRUE(lists.athleteRecords.back().starts_with("10;SF;3;9999;115;")) << lists.athleteRecords.back();
}

TEST(ReportLines, FailedReportKeepsTheAthleteRecordsAlreadyMade)
{
    ReturnRecordLists lists;
    const ResultsConversionResult result
        = readReport({ "VEXAR", "Meeting", "Rang", "----", athlete("1", "4", "123", "10.23") }, lists);
    EXPECT_EQ(
        result.failure, "le fichier se termine à la ligne 5, avant la fin de son bloc de titre (ligne 15)");
    // The athlete record made before the failure stays in the list, while no race record is added.
    EXPECT_EQ(lists.athleteRecords, lines({ kHeader, "10;10;203;9999;123;4;1;102300;10.23;1;" }));
    EXPECT_EQ(lists.raceRecords, lines({ kHeader }));
}

TEST(ReportLines, TemporaryStartListIsAskedForOnceByTheUtf8BaseName)
{
    std::vector<std::string> asked;
    // Records each base name asked for, so the test can check the source was called once and with
    // the UTF-8 spelling.
    const TemporaryStartListSource source = [&asked](std::string_view baseName) {
        asked.emplace_back(baseName);
        return std::optional<std::string>("5,X,2,100m SE F,\r\n");
    };
    ReturnRecordLists lists;
    const ResultsConversionResult result
        = readReport(lines(titleBlockOf13Lines(), { "end" }), lists, "10é0203.cl", source);
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_EQ(asked, std::vector<std::string> { "10é0203" });
    // The returned event line gives event 5, round 2 and heat X, which replace the base name's
    // identifiers.
    EXPECT_TRUE(lists.raceRecords.at(1).starts_with("5;2;X;")) << lists.raceRecords.at(1);
}

} // namespace
} // namespace vexar::results

// Runs the real vexar-convert binary on start lists in a scratch folder.
#include "CommandRunner.h"
#include "support/ScratchFolder.h"
#include "text/Encoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using vexar::testsupport::CommandRun;
using vexar::testsupport::readAll;
using vexar::testsupport::runConvert;

// Each test gets its own scratch root holding empty camera and temp folders, and runs
// vexar-convert startlist there.
class StartlistCommand : public ::testing::Test {
protected:
    // The folders must exist before any run, because several tests check that temp is still empty
    // afterwards.
    void SetUp() override
    {
        fs::create_directories(m_root / "camera");
        fs::create_directories(m_root / "temp");
    }

    // Prepends the command word, and runs with the scratch root as the working folder.
    CommandRun run(std::vector<std::string> args) const
    {
        args.insert(args.begin(), "startlist");
        return runConvert(args, m_root);
    }

    // Written in binary so the "\r\n" endings reach the converter exactly as given; writing the
    // same name again replaces the file.
    std::string startList(const std::string& name, const std::string& contents) const
    {
        std::ofstream(m_root / name, std::ios::binary) << contents;
        return (m_root / name).string();
    }
    std::string camera() const { return (m_root / "camera").string(); }
    std::string temp() const { return (m_root / "temp").string(); }

    vexar::testsupport::ScratchFolder m_folder { "vexar-cli-startlist" };
    // m_root binds to the root of m_folder; members are built in declaration order, so m_folder
    // must stay declared above it.
    const fs::path& m_root = m_folder.root();
};

// One race line followed by two competitor lines, all with CRLF endings: the three lines the
// counts below refer to.
const std::string kOneRace
    = "12,4,1,110m haies JU M\r\n,123,4,NOMA,Prenoma,CLUBA\r\n,7,5,NOMB,Prenomb,CLUBB\r\n";

TEST_F(StartlistCommand, ConvertsOneStartList)
{
    const std::string file = startList("meeting.evt", kOneRace);

    // With --star a competitor ",123,4,NOMA,Prenoma,CLUBA" becomes ";;;4;123;NOMA;Prenoma;CLUBA"
    // in the camera list, after two empty lines and the race line. In the temporary file the same
    // competitor becomes "4,123,Prenoma,NOMA,CLUBA".
    CommandRun result = run({ "--camera", camera(), "--temp", temp(), "--star", file });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readAll(m_root / "camera" / "Startlist.csv"),
        "\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU "
        "M\r\n;;;4;123;NOMA;Prenoma;CLUBA\r\n;;;5;7;NOMB;Prenomb;CLUBB\r\n");
    EXPECT_EQ(readAll(m_root / "temp" / "Temp12F1JUM"),
        "12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n5,7,Prenomb,NOMB,CLUBB\r\n");
    // Three lines read give three records and one temporary file, the one named after race key
    // 12F1JUM.
    EXPECT_EQ(
        result.out, "3 lignes lues, 3 enregistrements dans Startlist.csv, 1 fichier temporaire écrit\n");

    // Without --star the names come in the Lumiscope order; options in any order.
    result = run({ file, "--temp", temp(), "--camera", camera() });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(readAll(m_root / "camera" / "Startlist.csv"), HasSubstr(";;;4;123;Prenoma;NOMA;CLUBA\r\n"));
}

// Folders given as the operator types them, relative to the working folder or absolute: the
// files go into them, never beside them (a three-letter folder is no drive root).
struct FolderCase {
    const char* name;
    const char* camera;
    const char* temp;
    // When true, each folder is passed as the full, lexically normalized path under the scratch
    // root; when false, as the bare relative name.
    bool absolute;
};

// No SetUp here: each case creates its own folders under its own scratch root.
class StartlistCommandFolders : public ::testing::TestWithParam<FolderCase> {
protected:
    vexar::testsupport::ScratchFolder m_folder { "vexar-cli-folders" };
};

TEST_P(StartlistCommandFolders, TakeTheFilesInside)
{
    const FolderCase& c = GetParam();
    const fs::path& root = m_folder.root();
    fs::create_directories(root / c.camera);
    fs::create_directories(root / c.temp);
    std::ofstream(root / "s.evt", std::ios::binary) << kOneRace;
    // Relative folders are passed exactly as typed; absolute ones go through utf8FromPath so the
    // argument is the path's UTF-8 text.
    const auto given = [&](const char* folder) {
        return c.absolute ? vexar::text::utf8FromPath((root / folder).lexically_normal())
                          : std::string(folder);
    };

    // The start list is named just "s.evt", so the run must start in root for it and the relative
    // folders to resolve.
    const CommandRun result = runConvert(
        { "startlist", "--camera", given(c.camera), "--temp", given(c.temp), "s.evt" }, root, root);

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::exists(root / c.camera / "Startlist.csv"));
    EXPECT_TRUE(fs::exists(root / c.temp / "Temp12F1JUM"));
    // Collects any file whose name ends with an output name but is longer, such as
    // "tmpTemp12F1JUM", which is what joining a folder and a file name with no separator would
    // produce.
    std::vector<std::string> beside;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 8 && (name.ends_with("Startlist.csv") || name.ends_with("Temp12F1JUM"))
            && name != "Startlist.csv" && name != "Temp12F1JUM")
            beside.push_back(name);
    }
    EXPECT_EQ(beside, std::vector<std::string> {}) << "files written beside their folders";
}

// Two- and three-letter names, a nested relative path, and an absolute path.
INSTANTIATE_TEST_SUITE_P(Folders, StartlistCommandFolders,
    ::testing::Values(FolderCase { "ThreeLetterRelative", "cam", "tmp", false },
        FolderCase { "TwoLetterRelative", "ca", "tm", false },
        FolderCase { "NestedRelative", "meet/cam", "meet/tmp", false },
        FolderCase { "Absolute", "cam", "tmp", true }),
    [](const auto& info) { return std::string(info.param.name); });

// Races Windows would give one temporary file: the later one gets none, with a warning naming
// both keys, on Linux as on Windows.
TEST_F(StartlistCommand, RacesThatWindowsGivesOneFileAreToldApart)
{
    // The two race lines share their leading fields and differ only in the case of "/se" and
    // "/SE", giving keys 7F1se and 7F1SE, whose temporary file names differ only in case.
    const std::string file
        = startList("case.evt", "7,4,1,100m /se\r\n,1,1,A,B,C\r\n7,4,1,200m /SE\r\n,2,2,D,E,F\r\n");

    const CommandRun result = run({ "--camera", camera(), "--temp", temp(), file });

    // EXPECT instead of ASSERT, so the file and count checks still run if the status is wrong.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err,
        "vexar-convert : avertissement : course « 7F1SE » refusée : Windows lui donne le même fichier "
        "temporaire qu'à la course « 7F1se »\n");
    // The earlier race keeps its file: Temp7F1se is the only entry, and no Temp7F1SE exists.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_root / "temp"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> { "Temp7F1se" });
    // Both races still count in Startlist.csv (four lines, four records); only the later race's
    // temporary file is dropped.
    EXPECT_EQ(
        result.out, "4 lignes lues, 4 enregistrements dans Startlist.csv, 1 fichier temporaire écrit\n");
}

TEST_F(StartlistCommand, SkippedRaceKeyIsAWarningNotAFailure)
{
    // The warning quotes the key "923VE/S"; temp stays empty while Startlist.csv is still written,
    // and the run succeeds.
    const std::string file = startList("slash.evt", "9,2,3,200m VE/SE F\r\n,1,1,A,B,C\r\n");

    const CommandRun result = run({ "--camera", camera(), "--temp", temp(), file });

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.err, HasSubstr("\"923VE/S\""));
    // Exactly one newline on standard error: a single warning and nothing else.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(fs::exists(m_root / "camera" / "Startlist.csv"));
    EXPECT_TRUE(fs::is_empty(m_root / "temp"));
}

TEST_F(StartlistCommand, Utf8StartListIsConvertedWithAWarning)
{
    // A UTF-8 byte order mark, the usual race, then a second race whose name holds a character
    // outside Windows-1252. The warning counts that one character as replaced by "?".
    const std::string file = startList("utf8.evt", "\xEF\xBB\xBF" + kOneRace + "13,4,1,100m 中\r\n");

    const CommandRun result = run({ "--camera", camera(), "--temp", temp(), file });

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err,
        "vexar-convert : avertissement : " + file
            + " : fichier lu en UTF-8 : 1 caractère que Windows-1252 ne peut pas écrire est devenu « ? »\n");
    EXPECT_TRUE(fs::exists(m_root / "temp" / "Temp12F1JUM"));
    EXPECT_THAT(readAll(m_root / "camera" / "Startlist.csv"), ::testing::StartsWith("\r\n\r\n12F1JUM;"));
}

TEST_F(StartlistCommand, StoppedRunSaysWhichFileLineAndWhy)
{
    const std::string file = startList("short.evt", kOneRace + "13,4,1\r\n");

    const CommandRun result = run({ "--camera", camera(), "--temp", temp(), file });

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
        "vexar-convert : " + file
            + ", ligne 4 : ligne d'épreuve incomplète : au moins 4 champs attendus, 3 trouvés\n");
    EXPECT_FALSE(fs::exists(m_root / "camera" / "Startlist.csv"));
    EXPECT_TRUE(fs::exists(m_root / "temp" / "Temp12F1JUM"));
}

TEST_F(StartlistCommand, UnreadableFileIsAFailure)
{
    const std::string missing = (m_root / "missing.evt").string();

    const CommandRun result = run({ "--camera", camera(), "--temp", temp(), missing });

    EXPECT_EQ(result.status, 1);
    // Only the start of the message is checked; whatever follows the opening parenthesis is not
    // compared.
    EXPECT_THAT(result.err, ::testing::StartsWith("vexar-convert : " + missing + " : lecture impossible ("));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST_F(StartlistCommand, UnwritableCameraFolderIsAFailure)
{
    const std::string file = startList("meeting.evt", kOneRace);

    // The folder "nowhere" is never created, so writing Startlist.csv must fail with status 1.
    const CommandRun result = run({ "--camera", (m_root / "nowhere").string(), "--temp", temp(), file });

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("Startlist.csv : écriture impossible"));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    // The hint line is added by the test, so complaint holds only the first line.
    const char* complaint; ///< the one line on standard error, before the hint
};

// Reuses the start-list fixture's folders and helpers, and adds a parameter.
class StartlistCommandUsage : public StartlistCommand, public ::testing::WithParamInterface<UsageCase> { };

TEST_P(StartlistCommandUsage, ExitsWith2AndOneLineAndAHint)
{
    std::vector<std::string> args;
    std::string shown;
    for (const auto& arg : GetParam().args) {
        // The placeholders CAMERA, TEMP and FILE become real paths; every other word, including
        // "", is passed as written. FILE writes meeting.evt again each time, so TwoFiles passes
        // the same path twice.
        if (arg == "CAMERA")
            args.push_back(camera());
        else if (arg == "TEMP")
            args.push_back(temp());
        else if (arg == "FILE")
            args.push_back(startList("meeting.evt", kOneRace));
        else
            args.push_back(arg);
        // Each argument is shown in brackets so that an empty one is still visible as "[]" in a
        // failure message.
        shown += " [" + args.back() + "]";
    }

    const CommandRun result = run(args);

    // A usage error exits 2, writes the complaint plus the hint, leaves standard output empty, and
    // writes no file at all.
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_EQ(result.err,
        std::string(GetParam().complaint)
            + "\nEssayez « vexar-convert startlist --help » pour plus d'informations.\n")
        << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_FALSE(fs::exists(m_root / "camera" / "Startlist.csv"));
    EXPECT_TRUE(fs::is_empty(m_root / "temp"));
}

// One message shared by every case where something is missing, an empty file name included.
constexpr const char* kNeeds
    = "vexar-convert : startlist demande --camera DOSSIER, --temp DOSSIER et une liste de départ";

// An empty --temp folder gets its own message, unlike an empty file name. "--camera" as the last
// word lacks its folder, and "--return" is refused as unknown by startlist.
INSTANTIATE_TEST_SUITE_P(Cases, StartlistCommandUsage,
    ::testing::Values(
        // what is missing
        UsageCase { "NoArguments", {}, kNeeds },
        UsageCase { "NoCamera", { "--temp", "TEMP", "FILE" }, kNeeds },
        UsageCase { "NoTemp", { "--camera", "CAMERA", "FILE" }, kNeeds },
        UsageCase { "NoFile", { "--camera", "CAMERA", "--temp", "TEMP" }, kNeeds },
        UsageCase { "EmptyFileName", { "--camera", "CAMERA", "--temp", "TEMP", "" }, kNeeds },
        UsageCase { "TwoFiles", { "--camera", "CAMERA", "--temp", "TEMP", "FILE", "FILE" },
            "vexar-convert : startlist convertit une seule liste de départ à la fois" },
        // an option's folder
        UsageCase { "CameraWithoutFolder", { "--temp", "TEMP", "FILE", "--camera" },
            "vexar-convert : --camera attend un dossier" },
        UsageCase { "EmptyTempFolder", { "--camera", "CAMERA", "--temp", "", "FILE" },
            "vexar-convert : --temp attend un dossier" },
        UsageCase { "CameraTwice", { "--camera", "CAMERA", "--camera", "CAMERA", "--temp", "TEMP", "FILE" },
            "vexar-convert : --camera est donné deux fois" },
        // words that are no option of the command
        UsageCase { "UnknownOption", { "--camera", "CAMERA", "--temp", "TEMP", "--lumiscope", "FILE" },
            "vexar-convert : option inconnue « --lumiscope »" },
        UsageCase { "UnknownShortOption", { "--camera", "CAMERA", "--temp", "TEMP", "FILE", "-s" },
            "vexar-convert : option inconnue « -s »" },
        UsageCase { "ResultsOption", { "--return", "CAMERA", "--camera", "CAMERA", "--temp", "TEMP", "FILE" },
            "vexar-convert : option inconnue « --return »" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Runs the real vexar-convert binary on start lists in a scratch folder.
#include "CommandRunner.h"
#include "support/ScratchFolder.h"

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

class StartlistCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_root / "camera");
        fs::create_directories(m_root / "temp");
    }

    CommandRun run(std::vector<std::string> args) const
    {
        args.insert(args.begin(), "startlist");
        return runConvert(args, m_root);
    }

    std::string startList(const std::string& name, const std::string& contents) const
    {
        std::ofstream(m_root / name, std::ios::binary) << contents;
        return (m_root / name).string();
    }
    std::string camera() const { return (m_root / "camera").string(); }
    std::string temp() const { return (m_root / "temp").string(); }

    vexar::testsupport::ScratchFolder m_folder { "vexar-cli-startlist" };
    const fs::path& m_root = m_folder.root();
};

const std::string kOneRace
    = "12,4,1,110m haies JU M\r\n,123,4,NOMA,Prenoma,CLUBA\r\n,7,5,NOMB,Prenomb,CLUBB\r\n";

TEST_F(StartlistCommand, ConvertsOneStartList)
{
    const std::string file = startList("meeting.evt", kOneRace);

    CommandRun result = run({ "--camera", camera(), "--temp", temp(), "--star", file });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readAll(m_root / "camera" / "Startlist.csv"),
        "\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU "
        "M\r\n;;;4;123;NOMA;Prenoma;CLUBA\r\n;;;5;7;NOMB;Prenomb;CLUBB\r\n");
    EXPECT_EQ(readAll(m_root / "temp" / "Temp12F1JUM"),
        "12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n5,7,Prenomb,NOMB,CLUBB\r\n");
    EXPECT_THAT(result.out, HasSubstr("3 enregistrements"));

    // Without --star the names come in the Lumiscope order; options in any order.
    result = run({ file, "--temp", temp(), "--camera", camera() });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(readAll(m_root / "camera" / "Startlist.csv"), HasSubstr(";;;4;123;Prenoma;NOMA;CLUBA\r\n"));
}

TEST_F(StartlistCommand, SkippedRaceKeyIsAWarningNotAFailure)
{
    const std::string file = startList("slash.evt", "9,2,3,200m VE/SE F\r\n,1,1,A,B,C\r\n");

    const CommandRun result = run({ "--camera", camera(), "--temp", temp(), file });

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.err, HasSubstr("\"923VE/S\""));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(fs::exists(m_root / "camera" / "Startlist.csv"));
    EXPECT_TRUE(fs::is_empty(m_root / "temp"));
}

TEST_F(StartlistCommand, Utf8StartListIsConvertedWithAWarning)
{
    const std::string file
        = startList("utf8.evt", "\xEF\xBB\xBF" + kOneRace + "13,4,1,100m \xE4\xB8\xAD\r\n");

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
    EXPECT_THAT(result.err, ::testing::StartsWith("vexar-convert : " + missing + " : lecture impossible ("));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST_F(StartlistCommand, UnwritableCameraFolderIsAFailure)
{
    const std::string file = startList("meeting.evt", kOneRace);

    const CommandRun result = run({ "--camera", (m_root / "nowhere").string(), "--temp", temp(), file });

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("Startlist.csv : écriture impossible"));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* complaint; ///< the one line on standard error, before the hint
};

class StartlistCommandUsage : public StartlistCommand, public ::testing::WithParamInterface<UsageCase> { };

TEST_P(StartlistCommandUsage, ExitsWith2AndOneLineAndAHint)
{
    std::vector<std::string> args;
    std::string shown;
    for (const auto& arg : GetParam().args) {
        if (arg == "CAMERA")
            args.push_back(camera());
        else if (arg == "TEMP")
            args.push_back(temp());
        else if (arg == "FILE")
            args.push_back(startList("meeting.evt", kOneRace));
        else
            args.push_back(arg);
        shown += " [" + args.back() + "]";
    }

    const CommandRun result = run(args);

    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_EQ(result.err,
        std::string(GetParam().complaint)
            + "\nEssayez « vexar-convert startlist --help » pour plus d'informations.\n")
        << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_FALSE(fs::exists(m_root / "camera" / "Startlist.csv"));
    EXPECT_TRUE(fs::is_empty(m_root / "temp"));
}

constexpr const char* kNeeds
    = "vexar-convert : startlist demande --camera DOSSIER, --temp DOSSIER et une liste de départ";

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

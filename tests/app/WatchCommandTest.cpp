// The real vexar-convert binary given watch arguments it cannot use: it refuses them before it
// watches anything. Its runs on real folders are in WatchRunTest.
#include "CommandRunner.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using vexar::testsupport::CommandRun;
using vexar::testsupport::runConvert;

constexpr const char* kHint = "Essayez « vexar-convert watch --help » pour plus d'informations.\n";

struct WatchArgumentsRow {
    const char* name;
    std::vector<std::string> args; ///< RES, RET, FILE, SEMI stand for the scratch folder's own
    const char* complaint; ///< the one line on standard error, with the same stand-ins
    bool hint; ///< a usage error points to the help; a folder that is not there does not
};

class WatchArguments : public ::testing::TestWithParam<WatchArgumentsRow> {
protected:
    void SetUp() override
    {
        fs::create_directories(m_folder / "res");
        fs::create_directories(m_folder / "ret");
        fs::create_directories(m_folder / "res;2");
        std::ofstream(m_folder / "file.txt") << "not a folder\n";
        m_standIns = { { "RES", (m_folder / "res").string() }, { "RET", (m_folder / "ret").string() },
            { "FILE", (m_folder / "file.txt").string() }, { "SEMI", (m_folder / "res;2").string() },
            { "GONE", (m_folder / "gone").string() } };
    }

    // Every stand-in in the text replaced by its path.
    std::string withPaths(std::string text) const
    {
        for (const auto& [standIn, path] : m_standIns) {
            for (std::size_t at = text.find(standIn); at != std::string::npos;
                 at = text.find(standIn, at + path.size()))
                text.replace(at, standIn.size(), path);
        }
        return text;
    }

    vexar::testsupport::ScratchFolder m_folder { "vexar-cli-watch" };
    std::map<std::string, std::string> m_standIns;
};

TEST_P(WatchArguments, RefusesToStartWithStatus2AndOneLine)
{
    const WatchArgumentsRow& row = GetParam();
    std::vector<std::string> args { "watch" };
    std::string shown;
    for (const std::string& arg : row.args) {
        args.push_back(withPaths(arg));
        shown += " [" + args.back() + "]";
    }

    const CommandRun run = runConvert(args, m_folder.root());

    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.err, withPaths(row.complaint) + "\n" + (row.hint ? kHint : "")) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_FALSE(fs::exists(m_folder / "ret" / "LSTRRSLT.txt")) << shown;
}

INSTANTIATE_TEST_SUITE_P(Rows, WatchArguments,
    ::testing::Values(
        // what is missing
        WatchArgumentsRow { "NothingGiven", {}, "vexar-convert : --results DOSSIER est obligatoire", true },
        WatchArgumentsRow { "NoResultsFolder", { "--return", "RET" },
            "vexar-convert : --results DOSSIER est obligatoire", true },
        WatchArgumentsRow { "NoReturnFolder", { "--results", "RES" },
            "vexar-convert : --return DOSSIER est obligatoire", true },
        // an option's value
        WatchArgumentsRow { "ResultsWithoutFolder", { "--return", "RET", "--results" },
            "vexar-convert : --results attend un dossier", true },
        WatchArgumentsRow { "EmptyReturnFolder", { "--results", "RES", "--return", "" },
            "vexar-convert : --return attend un dossier", true },
        WatchArgumentsRow { "EmptyTemporaryFolder", { "--results", "RES", "--return", "RET", "--temp", "" },
            "vexar-convert : --temp attend un dossier", true },
        WatchArgumentsRow { "JournalWithoutFile", { "--results", "RES", "--return", "RET", "--journal" },
            "vexar-convert : --journal attend un fichier", true },
        WatchArgumentsRow { "ResultsTwice", { "--results", "RES", "--return", "RET", "--results", "RES" },
            "vexar-convert : --results est donné deux fois", true },
        WatchArgumentsRow { "JournalTwice",
            { "--results", "RES", "--return", "RET", "--journal", "a.txt", "--journal", "a.txt" },
            "vexar-convert : --journal est donné deux fois", true },
        // words the command does not take: reports are found in the folder, not named
        WatchArgumentsRow { "AReportNamed", { "--results", "RES", "--return", "RET", "a.cl" },
            "vexar-convert : argument inattendu « a.cl »", true },
        WatchArgumentsRow { "ResultsCommandOption", { "--results", "RES", "--return", "RET", "--new" },
            "vexar-convert : option inconnue « --new »", true },
        // folders that cannot be watched: one line, nothing to learn from the help
        WatchArgumentsRow { "MissingResultsFolder", { "--results", "GONE", "--return", "RET" },
            "vexar-convert : le dossier de résultats « GONE » est introuvable", false },
        WatchArgumentsRow { "MissingReturnFolder", { "--results", "RES", "--return", "GONE" },
            "vexar-convert : le dossier de retour « GONE » est introuvable", false },
        WatchArgumentsRow { "MissingTemporaryFolder",
            { "--results", "RES", "--return", "RET", "--temp", "GONE" },
            "vexar-convert : le dossier temporaire « GONE » est introuvable", false },
        WatchArgumentsRow { "FileAsResultsFolder", { "--results", "FILE", "--return", "RET" },
            "vexar-convert : le dossier de résultats « FILE » n'est pas un dossier", false },
        // the desk takes its folders as a settings line, whose fields end at ";"
        WatchArgumentsRow { "SemicolonInAFolder", { "--results", "SEMI", "--return", "RET" },
            "vexar-convert : le dossier de résultats « SEMI » ne peut pas être surveillé : son nom "
            "contient « ; » ou un saut de ligne",
            false },
        // the journal
        WatchArgumentsRow { "JournalInAMissingFolder",
            { "--results", "RES", "--return", "RET", "--journal", "GONE/j.txt" },
            "vexar-convert : le journal « GONE/j.txt » ne peut pas être créé : son dossier est introuvable",
            false },
        WatchArgumentsRow { "FolderAsJournal", { "--results", "RES", "--return", "RET", "--journal", "RET" },
            "vexar-convert : le journal « RET » n'est pas un fichier ordinaire", false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

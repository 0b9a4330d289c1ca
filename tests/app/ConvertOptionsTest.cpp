// The real vexar-convert binary asked for its help and its version, and given words it cannot
// use before any command reads them: answers on standard output, usage errors as one line and
// a hint on standard error.
#include "CommandRunner.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace {
using vexar::testsupport::CommandRun;
using vexar::testsupport::runConvert;

// Columns a line takes on a terminal: its UTF-8 characters, not its bytes.
std::size_t columnsOf(const std::string& line)
{
    std::size_t columns = 0;
    for (const char c : line)
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return columns;
}

struct InformationRow {
    const char* name;
    std::vector<std::string> words;
    const char* outStart; ///< what standard output begins with
    std::vector<std::string> mentions; ///< what the help must name: every option the command reads
};

class ConvertInformation : public ::testing::TestWithParam<InformationRow> {
protected:
    vexar::testsupport::ScratchFolder m_folder { "vexar-cli-options" };
};

TEST_P(ConvertInformation, AnswersOnStandardOutputAndSucceeds)
{
    const InformationRow& row = GetParam();
    std::string shown;
    for (const std::string& word : row.words)
        shown += " " + word;

    const CommandRun run = runConvert(row.words, m_folder.root());

    EXPECT_EQ(run.status, 0) << "vexar-convert" << shown << "\n" << run.err;
    EXPECT_EQ(run.err, "") << "vexar-convert" << shown;
    EXPECT_EQ(run.out.rfind(row.outStart, 0), 0u) << "vexar-convert" << shown << "\n" << run.out;
    for (const std::string& mention : row.mentions)
        EXPECT_NE(run.out.find(mention), std::string::npos)
            << "vexar-convert" << shown << " omits " << mention;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(columnsOf(line), 79u) << "vexar-convert" << shown << ", too wide for a terminal: " << line;
}

const std::vector<std::string> kMainMentions
    = { "results", "startlist", "watch", "--help", "-h", "--version" };
const std::vector<std::string> kResultsMentions
    = { "--return DOSSIER", "--temp DOSSIER", "--star", "-h, --help", "--version" };
const std::vector<std::string> kStartlistMentions
    = { "--camera DOSSIER", "--temp DOSSIER", "--star", "-h, --help", "--version" };
const std::vector<std::string> kWatchMentions = { "--results DOSSIER", "--return DOSSIER", "--temp DOSSIER",
    "--star", "--journal FICHIER", "-h, --help", "--version" };
const char* const kVersion = "vexar-convert " VEXAR_VERSION_TEXT "\n";

INSTANTIATE_TEST_SUITE_P(Words, ConvertInformation,
    ::testing::Values(
        // the program
        InformationRow { "Help", { "--help" }, "Usage : vexar-convert COMMANDE", kMainMentions },
        InformationRow { "ShortHelp", { "-h" }, "Usage : vexar-convert COMMANDE", kMainMentions },
        InformationRow { "HelpWord", { "help" }, "Usage : vexar-convert COMMANDE", kMainMentions },
        InformationRow { "Version", { "--version" }, kVersion, {} },
        // the results command
        InformationRow { "ResultsHelp", { "results", "--help" }, "Usage : vexar-convert results --return",
            kResultsMentions },
        InformationRow {
            "ResultsShortHelp", { "results", "-h" }, "Usage : vexar-convert results", kResultsMentions },
        InformationRow { "ResultsVersion", { "results", "--version" }, kVersion, {} },
        // after words that would convert: nothing is converted, or the missing report would fail
        InformationRow { "ResultsHelpAfterAReport", { "results", "--return", ".", "missing.cl", "--help" },
            "Usage : vexar-convert results", kResultsMentions },
        // the start-list command
        InformationRow { "StartlistHelp", { "startlist", "--help" },
            "Usage : vexar-convert startlist --camera", kStartlistMentions },
        InformationRow { "StartlistShortHelp", { "startlist", "-h" }, "Usage : vexar-convert startlist",
            kStartlistMentions },
        InformationRow { "StartlistVersion", { "startlist", "--version" }, kVersion, {} },
        InformationRow {
            "StartlistVersionAfterAList", { "startlist", "missing.evt", "--version" }, kVersion, {} },
        // the watch: answered before any folder is looked at, or it would watch
        InformationRow {
            "WatchHelp", { "watch", "--help" }, "Usage : vexar-convert watch --results", kWatchMentions },
        InformationRow { "WatchShortHelp", { "watch", "-h" }, "Usage : vexar-convert watch", kWatchMentions },
        InformationRow { "WatchVersion", { "watch", "--version" }, kVersion, {} },
        InformationRow { "WatchHelpAfterMissingFolders",
            { "watch", "--results", "missing", "--return", "missing", "-h" }, "Usage : vexar-convert watch",
            kWatchMentions }),
    [](const auto& info) { return std::string(info.param.name); });

struct MisuseRow {
    const char* name;
    std::vector<std::string> words;
    const char* complaint; ///< the one line on standard error, before the hint
};

class ConvertMisuse : public ::testing::TestWithParam<MisuseRow> {
protected:
    vexar::testsupport::ScratchFolder m_folder { "vexar-cli-options" };
};

TEST_P(ConvertMisuse, SaysWhatIsWrongInOneLineAndWhereTheHelpIs)
{
    const MisuseRow& row = GetParam();
    std::string shown;
    for (const std::string& word : row.words)
        shown += " " + word;

    const CommandRun run = runConvert(row.words, m_folder.root());

    EXPECT_EQ(run.status, 2) << "vexar-convert" << shown;
    EXPECT_EQ(run.err,
        std::string(row.complaint) + "\nEssayez « vexar-convert --help » pour plus d'informations.\n")
        << "vexar-convert" << shown;
    EXPECT_EQ(run.out, "") << "vexar-convert" << shown;
}

INSTANTIATE_TEST_SUITE_P(Words, ConvertMisuse,
    ::testing::Values(
        MisuseRow { "NoCommand", {}, "vexar-convert : commande manquante : results, startlist ou watch" },
        MisuseRow {
            "UnknownCommand", { "convert", "a.cl" }, "vexar-convert : commande inconnue « convert »" },
        // a command's name is not a prefix: "result" is no "results"
        MisuseRow { "CommandPrefix", { "result" }, "vexar-convert : commande inconnue « result »" },
        MisuseRow { "UnknownOption", { "--x" }, "vexar-convert : option inconnue « --x »" },
        // a command's option given before the command
        MisuseRow {
            "OptionBeforeCommand", { "--star", "results" }, "vexar-convert : option inconnue « --star »" },
        MisuseRow {
            "HelpWithMore", { "--help", "results" }, "vexar-convert : argument inattendu « results »" },
        MisuseRow { "VersionWithMore", { "--version", "-h" }, "vexar-convert : argument inattendu « -h »" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

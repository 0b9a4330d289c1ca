// Runs the real vexar-convert watch on real folders, as a service runs it, and ends it as the
// system does, by a signal. Every wait is for a condition, bounded; none is the assertion.
#include "CommandRunner.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using vexar::testsupport::CommandRun;
using vexar::testsupport::readAll;
using vexar::testsupport::runConvert;
using vexar::testsupport::ScratchFolder;

const fs::path kSamples = fs::path(VEXAR_SAMPLES_DIR);
// Far above the two or three looks a condition takes: only a fault reaches it.
constexpr auto kPatience = 30s;

// Polls the condition until it holds or the time is up; whether it held.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit = kPatience)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The lines of a text, without their line ends and without the time of day that opens each
// journal line ("14:03:21  ").
std::vector<std::string> linesOf(const std::string& text, const std::string& lineEnd = "\n")
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(lineEnd, at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        const std::size_t time = line.find("  ");
        lines.push_back(time == std::string::npos ? line : line.substr(time + 2));
        at = end + lineEnd.size();
    }
    return lines;
}

// vexar-convert watch running in the background, its output in files of the scratch folder;
// killed if a test ends before it does.
class WatchProcess {
public:
    WatchProcess(std::vector<std::string> args, const fs::path& scratch, const fs::path& home)
        : m_out(scratch / "watch-out")
        , m_err(scratch / "watch-err")
    {
        args.insert(args.begin(), { VEXAR_CONVERT, "watch" });
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // The watch must keep nothing in the user's folders: they are the test's to look at.
        std::vector<std::string> variables { "HOME=" + home.string(),
            "XDG_CONFIG_HOME=" + (home / ".config").string(), "LC_ALL=C" };
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (!text.starts_with("HOME=") && !text.starts_with("XDG_CONFIG_HOME=")
                && !text.starts_with("LC_"))
                variables.push_back(text);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~WatchProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    WatchProcess(const WatchProcess&) = delete;
    WatchProcess& operator=(const WatchProcess&) = delete;

    bool started() const { return m_pid > 0; }
    std::string out() const { return readAll(m_out); }
    std::string err() const { return readAll(m_err); }
    void signal(int number) const { ::kill(m_pid, number); }

    /// The exit status once the process has ended by itself; none when it did not end within
    /// the time given, or was ended by a signal.
    std::optional<int> exitStatus()
    {
        int raw = 0;
        if (!eventually([&] { return ::waitpid(m_pid, &raw, WNOHANG) == m_pid; }))
            return std::nullopt;
        m_pid = -1;
        return WIFEXITED(raw) ? std::optional<int>(WEXITSTATUS(raw)) : std::nullopt;
    }

private:
    fs::path m_out;
    fs::path m_err;
    pid_t m_pid = -1;
};

class WatchRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : { "res", "ret", "home" })
            fs::create_directories(m_scratch / folder);
    }

    std::vector<std::string> starMeeting() const
    {
        return { "--star", "--results", (m_scratch / "res").string(), "--return",
            (m_scratch / "ret").string(), "--temp", (kSamples / "temp").string() };
    }

    // A report of the sample meeting put in the results folder as the timing system leaves it:
    // written beside it, then moved in whole.
    void drop(const std::string& raceKey, const std::string& asName = {}) const
    {
        const std::string name = asName.empty() ? raceKey + ".cl" : asName;
        fs::copy_file(kSamples / "star" / (raceKey + ".cl"), m_scratch / name);
        fs::rename(m_scratch / name, m_scratch / "res" / name);
    }

    std::string raceFile() const { return readAll(m_scratch / "ret" / "LSTRRSLT.txt"); }
    std::string athleteFile() const { return readAll(m_scratch / "ret" / "LSTRslt.txt"); }
    bool holdsRace(const std::string& race) const
    {
        return raceFile().find("\r\n" + race) != std::string::npos;
    }

    // What the results command writes for these reports, in this order, in a folder of its own.
    std::pair<std::string, std::string> convertedByTheResultsCommand(
        const std::vector<std::string>& raceKeys) const
    {
        fs::create_directories(m_scratch / "expected");
        std::vector<std::string> words { "results", "--star", "--return", (m_scratch / "expected").string(),
            "--temp", (kSamples / "temp").string() };
        for (const std::string& key : raceKeys)
            words.push_back((kSamples / "star" / (key + ".cl")).string());
        const CommandRun run = runConvert(words, m_scratch.root());
        EXPECT_EQ(run.status, 0) << run.err;
        return { readAll(m_scratch / "expected" / "LSTRRSLT.txt"),
            readAll(m_scratch / "expected" / "LSTRslt.txt") };
    }

    ScratchFolder m_scratch { "vexar-cli-watch-run" };
};

TEST_F(WatchRun, ConvertsTwoReportsDroppedInWhileItRunsAndEndsOnSigterm)
{
    std::ofstream(m_scratch / "journal.txt", std::ios::binary) << "earlier line\r\n";
    std::vector<std::string> args = starMeeting();
    args.insert(args.end(), { "--journal", (m_scratch / "journal.txt").string() });
    WatchProcess watch(args, m_scratch.root(), m_scratch / "home");
    ASSERT_TRUE(watch.started());
    ASSERT_TRUE(eventually([&] { return watch.out().find("Surveillance commencée") != std::string::npos; }))
        << watch.err();

    drop("3S1SEF");
    ASSERT_TRUE(eventually([&] { return holdsRace("3;1;S;"); })) << watch.out() << watch.err();
    // The second report comes with a file that is no report, which fails on its own.
    drop("3S2SEF");
    std::ofstream(m_scratch / "res" / "notes.cl") << "Pas un compte rendu\r\n";
    ASSERT_TRUE(eventually([&] { return holdsRace("3;2;S;") && !watch.err().empty(); }))
        << watch.out() << watch.err();
    watch.signal(SIGTERM);

    EXPECT_EQ(watch.exitStatus(), 0) << watch.err();
    const auto [races, athletes] = convertedByTheResultsCommand({ "3S1SEF", "3S2SEF" });
    EXPECT_EQ(raceFile(), races);
    EXPECT_EQ(athleteFile(), athletes);
    const std::vector<std::string> out = linesOf(watch.out());
    ASSERT_EQ(out.size(), 4u) << watch.out();
    EXPECT_THAT(out[0], HasSubstr("Surveillance commencée"));
    EXPECT_EQ(out[1], "3S1SEF.cl converti : 1 course, 8 athlètes (épreuve 3, tour 1, série S)");
    EXPECT_EQ(out[2], "3S2SEF.cl converti : 1 course, 7 athlètes (épreuve 3, tour 2, série S)");
    EXPECT_EQ(out[3], "Surveillance arrêtée");
    const std::vector<std::string> err = linesOf(watch.err());
    ASSERT_EQ(err.size(), 1u) << watch.err();
    EXPECT_THAT(err[0], ::testing::StartsWith("notes.cl : "));

    // The journal file keeps what it held and gets every line, failures too, each ended by CR LF.
    const std::string journal = readAll(m_scratch / "journal.txt");
    EXPECT_EQ(journal.rfind("earlier line\r\n", 0), 0u) << journal;
    EXPECT_EQ(
        std::count(journal.begin(), journal.end(), '\n'), std::count(journal.begin(), journal.end(), '\r'));
    std::vector<std::string> journalLines = linesOf(journal, "\r\n");
    std::vector<std::string> told { "earlier line", out[0], out[1], out[2], err[0], out[3] };
    std::sort(journalLines.begin(), journalLines.end());
    std::sort(told.begin(), told.end());
    EXPECT_EQ(journalLines, told) << journal;
}

TEST_F(WatchRun, AFolderThatDisappearsIsSaidOnceAndWatchedUntilItReturns)
{
    WatchProcess watch(starMeeting(), m_scratch.root(), m_scratch / "home");
    ASSERT_TRUE(watch.started());
    // A report converted: the watch holds its folders.
    drop("3S1SEF");
    ASSERT_TRUE(eventually([&] { return holdsRace("3;1;S;"); })) << watch.out() << watch.err();

    fs::rename(m_scratch / "res", m_scratch / "away");
    ASSERT_TRUE(eventually([&] { return !watch.err().empty(); })) << watch.out();
    // A few looks go by while the folder is away (a share down); then it comes back with a report.
    std::this_thread::sleep_for(2500ms);
    fs::copy_file(kSamples / "star" / "12F1JUM.cl", m_scratch / "away" / "12F1JUM.cl");
    fs::rename(m_scratch / "away", m_scratch / "res");
    ASSERT_TRUE(eventually([&] { return holdsRace("12;1;F;"); })) << watch.out() << watch.err();
    watch.signal(SIGTERM);

    EXPECT_EQ(watch.exitStatus(), 0);
    const std::vector<std::string> err = linesOf(watch.err());
    ASSERT_EQ(err.size(), 1u) << "said once:\n" << watch.err();
    EXPECT_EQ(err[0], (m_scratch / "res").string() + " : dossier introuvable");
    EXPECT_THAT(watch.out(), HasSubstr((m_scratch / "res").string() + " : dossier de nouveau lisible"));
    EXPECT_THAT(watch.out(), HasSubstr("12F1JUM.cl converti"));
}

TEST_F(WatchRun, KeepsNothingInTheUsersFoldersAndSetsOlderReturnFilesAsideInTheReturnFolder)
{
    // Return files of an earlier meeting, two days old.
    for (const char* name : { "LSTRRSLT.txt", "LSTRslt.txt" }) {
        fs::copy_file(kSamples / "expected" / "star" / name, m_scratch / "ret" / name);
        fs::last_write_time(m_scratch / "ret" / name, fs::file_time_type::clock::now() - 48h);
    }
    drop("28F1CAF");
    WatchProcess watch(starMeeting(), m_scratch.root(), m_scratch / "home");
    ASSERT_TRUE(watch.started());
    // Found at the start, the report is converted at the first look after it.
    ASSERT_TRUE(eventually([&] {
        return raceFile().find("\r\n3;1;S;") == std::string::npos && holdsRace("28;1;F;");
    })) << watch.out()
        << watch.err();
    watch.signal(SIGTERM);

    EXPECT_EQ(watch.exitStatus(), 0) << watch.err();
    const auto [races, athletes] = convertedByTheResultsCommand({ "28F1CAF" });
    EXPECT_EQ(raceFile(), races);
    EXPECT_EQ(athleteFile(), athletes);
    std::vector<fs::path> copies;
    for (const auto& entry : fs::recursive_directory_iterator(m_scratch / "ret" / "sauvegardes"))
        if (entry.is_regular_file())
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 2u) << watch.out();
    for (const fs::path& copy : copies)
        EXPECT_EQ(readAll(copy), readAll(kSamples / "expected" / "star" / copy.filename())) << copy;
    EXPECT_TRUE(fs::is_empty(m_scratch / "home")) << "no settings, no day journal, no copies there";
}

struct StopRow {
    const char* name;
    int signal;
};

class WatchStop : public WatchRun, public ::testing::WithParamInterface<StopRow> { };

TEST_P(WatchStop, EndsWithStatus0AndSaysSo)
{
    WatchProcess watch(starMeeting(), m_scratch.root(), m_scratch / "home");
    ASSERT_TRUE(watch.started());
    ASSERT_TRUE(eventually([&] { return watch.out().find("Surveillance commencée") != std::string::npos; }));

    watch.signal(GetParam().signal);

    EXPECT_EQ(watch.exitStatus(), 0);
    EXPECT_EQ(watch.err(), "");
    const std::vector<std::string> out = linesOf(watch.out());
    ASSERT_EQ(out.size(), 2u) << watch.out();
    EXPECT_EQ(out[1], "Surveillance arrêtée");
}

INSTANTIATE_TEST_SUITE_P(Signals, WatchStop,
    ::testing::Values(StopRow { "CtrlC", SIGINT }, StopRow { "TerminalClosed", SIGHUP },
        StopRow { "ServiceStopped", SIGTERM }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

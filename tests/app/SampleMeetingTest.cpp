// Converts the sample meeting of samples/ with the real vexar-convert binary, in each camera
// layout: the start list first, then every race's results report, as the timing desk would.
#include "CommandRunner.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using vexar::testsupport::CommandRun;
using vexar::testsupport::runConvert;
using vexar::testsupport::ScratchFolder;

// VEXAR_SAMPLES_DIR comes from the build. Under this folder, the reports of each layout sit in
// samples/<folder>, the expected files in samples/expected/<folder>, and the shared temporary
// files in samples/temp.
const fs::path kSamples = fs::path(VEXAR_SAMPLES_DIR);

// The races in the order they were run; each report is named after its race key.
const std::vector<std::string> kRaceKeys = { "3S1SEF", "3S2SEF", "12F1JUM", "21F1SEM", "28F1CAF" };

// One camera layout per test instance: name becomes the instance's test name, folder picks both
// the input reports and the expected files, and star decides whether "--star" is passed.
struct Layout {
    const char* name;
    const char* folder; ///< reports under samples/, expected files under samples/expected/
    bool star;
};

std::vector<std::string> fileNamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SampleMeeting : public ::testing::TestWithParam<Layout> {
protected:
    std::vector<std::string> withLayout(std::vector<std::string> words) const
    {
        // The flag goes right after the command word, so words must already hold that word:
        // {"results", "--return", ...} becomes {"results", "--star", "--return", ...}.
        if (GetParam().star)
            words.insert(words.begin() + 1, "--star");
        return words;
    }
    // For the Star layout, expected("LSTRslt.txt") is samples/expected/star/LSTRslt.txt.
    fs::path expected(const char* name) const { return kSamples / "expected" / GetParam().folder / name; }

    // Google Test builds a new fixture for each test, so each test gets its own scratch folder,
    // and the convert runs use it as their working folder.
    ScratchFolder m_scratch { "vexar-sample-meeting" };
};

TEST_P(SampleMeeting, StartListGivesTheCameraListAndTheCommittedTemporaryFiles)
{
    fs::create_directories(m_scratch / "camera");
    fs::create_directories(m_scratch / "temp");

    // The start list is read from samples/, but the camera list and the temporary files are
    // written into the scratch folder, so nothing under samples/ is touched.
    const CommandRun run
        = runConvert(withLayout({ "startlist", "--camera", (m_scratch / "camera").string(), "--temp",
                         (m_scratch / "temp").string(), (kSamples / "valmoret-2025.evt").string() }),
            m_scratch.root());

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ScratchFolder::read(m_scratch / "camera" / "Startlist.csv"),
        ScratchFolder::read(expected("Startlist.csv")));
    // The temporary files do not depend on the layout: samples/temp holds them once.
    ASSERT_EQ(fileNamesIn(m_scratch / "temp"), fileNamesIn(kSamples / "temp"));
    // The name check above stops the test on a missing or extra file, so this loop only compares
    // contents; the file name is streamed so a failure names it.
    for (const std::string& name : fileNamesIn(kSamples / "temp")) {
        EXPECT_EQ(
            ScratchFolder::read(m_scratch / "temp" / name), ScratchFolder::read(kSamples / "temp" / name))
            << name;
    }
}

TEST_P(SampleMeeting, ReportsGiveTheExpectedReturnFiles)
{
    fs::create_directories(m_scratch / "return");
    // The results run reads the committed samples/temp, not the files the start-list test writes,
    // so the two tests do not depend on each other or on their order.
    std::vector<std::string> words = withLayout(
        { "results", "--return", (m_scratch / "return").string(), "--temp", (kSamples / "temp").string() });
    // The reports are passed in the order the races were run, one .cl file per race key, taken
    // from the layout's own folder.
    for (const std::string& key : kRaceKeys)
        words.push_back((kSamples / GetParam().folder / (key + ".cl")).string());

    const CommandRun run = runConvert(words, m_scratch.root());

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One line of standard output per report: the five race keys must give exactly five newlines.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), static_cast<long>(kRaceKeys.size()))
        << run.out;
    // The two return files differ only in letter case, so both can exist side by side only on a
    // case-sensitive file system.
    EXPECT_EQ(ScratchFolder::read(m_scratch / "return" / "LSTRRSLT.txt"),
        ScratchFolder::read(expected("LSTRRSLT.txt")));
    EXPECT_EQ(ScratchFolder::read(m_scratch / "return" / "LSTRslt.txt"),
        ScratchFolder::read(expected("LSTRslt.txt")));
}

// Two instances; the lambda turns Layout::name into the test name suffix, giving for example
// Layouts/SampleMeeting.ReportsGiveTheExpectedReturnFiles/Star.
INSTANTIATE_TEST_SUITE_P(Layouts, SampleMeeting,
    ::testing::Values(Layout { "Lumiscope", "lumiscope", false }, Layout { "Star", "star", true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

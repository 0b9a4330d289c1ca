// A meeting of 300 races caught up in one command (`vexar-convert results` over 300 reports,
// the return files flushed as they always are), against the floor of that job measured in the
// same run: starting a process that does nothing, reading the 300 reports and their temporary
// start-list files, and writing the two final files once (temporary files pushed to the disk,
// renamed, the folder pushed to the disk). Prints the ratio of their medians.
#include "Ratios.h"
#include "SampleRace.h"
#include "text/Encoding.h"
#include "text/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using namespace vexar;

constexpr int kRaces = 300;

using bench::makeReport;

struct Meeting {
    fs::path folder;
    std::vector<std::string> reports; ///< paths, as the command line takes them
    std::vector<fs::path> temporaries;
    std::string finalRaces; ///< the return files the command leaves, for the floor to write
    std::string finalAthletes;
};

int run(const std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> batchCommand(const Meeting& m)
{
    std::vector<std::string> words = { VEXAR_CONVERT, "results", "--return", (m.folder / "ret").string(),
        "--temp", (m.folder / "in").string() };
    words.insert(words.end(), m.reports.begin(), m.reports.end());
    return words;
}

void removeReturnFiles(const Meeting& m)
{
    std::error_code ec;
    fs::remove(m.folder / "ret" / "LSTRRSLT.txt", ec);
    fs::remove(m.folder / "ret" / "LSTRslt.txt", ec);
}

Meeting& meeting()
{
    static Meeting m = [] {
        Meeting made;
        made.folder = fs::temp_directory_path() / ("vexar-bench-batch-" + std::to_string(::getpid()));
        fs::remove_all(made.folder);
        fs::create_directories(made.folder / "in");
        fs::create_directories(made.folder / "ret");
        fs::create_directories(made.folder / "floor");
        const std::string report = makeReport(15);
        for (int race = 1; race <= kRaces; ++race) {
            char base[16];
            std::snprintf(base, sizeof base, "%03dF1JUM", race);
            const fs::path path = made.folder / "in" / (std::string(base) + ".cl");
            text::replaceFile(path, report);
            made.reports.push_back(path.string());
            made.temporaries.push_back(made.folder / "in" / ("Temp" + std::string(base)));
            // The race's own start list, as the start-list conversion left it: every athlete of
            // the report in the lane drawn, so that the race's checks run and find nothing, as in
            // a meeting that goes well.
            text::replaceFile(made.temporaries.back(), bench::makeStartList(15, 100, race));
        }
        if (run(batchCommand(made)) != 0)
            std::fprintf(stderr, "the batch failed while preparing the floor\n");
        made.finalRaces = text::readFile(made.folder / "ret" / "LSTRRSLT.txt").bytes;
        made.finalAthletes = text::readFile(made.folder / "ret" / "LSTRslt.txt").bytes;
        removeReturnFiles(made);
        return made;
    }();
    return m;
}

void BM_Batch300Reports(benchmark::State& state)
{
    const Meeting& m = meeting();
    const std::vector<std::string> command = batchCommand(m);
    for (auto _ : state) {
        state.PauseTiming();
        removeReturnFiles(m); // a meeting caught up from nothing, each time
        state.ResumeTiming();
        if (run(command) != 0) {
            state.SkipWithError("the batch failed");
            break;
        }
    }
}
BENCHMARK(BM_Batch300Reports)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DurableFloor300Reports(benchmark::State& state)
{
    const Meeting& m = meeting();
    const std::vector<std::string> nothing = { "/bin/true" };
    const fs::path files[] = { m.folder / "floor" / "LSTRRSLT.txt", m.folder / "floor" / "LSTRslt.txt" };
    for (auto _ : state) {
        if (run(nothing) != 0) {
            state.SkipWithError("/bin/true failed");
            break;
        }
        std::size_t read = 0;
        for (std::size_t i = 0; i < m.reports.size(); ++i) {
            read += text::readFile(text::pathFromUtf8(m.reports[i])).bytes.size();
            read += text::readFile(m.temporaries[i]).bytes.size();
        }
        benchmark::DoNotOptimize(read);
        const text::ReplacementOutcome outcome
            = text::replaceFilesTogether({ { files[0], m.finalRaces }, { files[1], m.finalAthletes } });
        benchmark::DoNotOptimize(outcome.replaced);
    }
}
BENCHMARK(BM_DurableFloor300Reports)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const int status = vexar::bench::runWithRatios(
        argc, argv, { { "BM_Batch300Reports/real_time", "BM_DurableFloor300Reports/real_time" } });
    std::error_code ec;
    fs::remove_all(meeting().folder, ec);
    return status;
}

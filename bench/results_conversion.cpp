// One results conversion late in a big meeting (1,000 races and about 15,000 athlete records
// already in the lists), against writing the same number of bytes to the same folder; and
// one conversion of a 30-athlete report into empty lists. The race's checks against its start
// list, which every such conversion runs, are measured alone against that late conversion. The conversion and
// the atomic replacement run with the files pushed to the disk before their rename (flushed:1, as the program
// always does) and without (flushed:0), to show what surviving a power cut costs.
#include "Ratios.h"
#include "SampleRace.h"
#include "results/RaceChecks.h"
#include "results/ResultsConversion.h"
#include "text/Encoding.h"
#include "text/FolderLock.h"
#include "text/TextFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using namespace vexar;

using bench::makeStartList;

// The sample race with its times marked "*".
std::string makeReport(int athletes)
{
    return bench::makeReport(athletes, "*");
}

struct Scene {
    fs::path folder;
    fs::path report15;
    fs::path report30;
    results::ReturnRecordLists meeting; ///< 1,000 races converted
};

Scene& scene()
{
    static Scene s = [] {
        Scene made;
        made.folder = fs::temp_directory_path() / "vexar-bench-results";
        fs::remove_all(made.folder);
        fs::create_directories(made.folder / "ret");
        fs::create_directories(made.folder / "ret30");
        made.report15 = made.folder / "12F1JUM.cl";
        made.report30 = made.folder / "12F2JUM.cl";
        const std::string report15 = makeReport(15);
        text::replaceFile(made.report15, report15);
        text::replaceFile(made.report30, makeReport(30));
        text::replaceFile(made.folder / "Temp12F1JUM", makeStartList(15, 100));
        for (int race = 0; race < 1000; ++race)
            results::readResultsReport(report15, "12F1JUM.cl", false, {}, made.meeting);
        return made;
    }();
    return s;
}

results::ResultsConversionInput inputFor(const fs::path& report, const fs::path& returnFolder)
{
    results::ResultsConversionInput input;
    input.resultsFile = text::utf8FromPath(report);
    input.fileName = text::utf8FromPath(report.filename());
    input.returnFolder = text::utf8FromPath(returnFolder);
    input.tempFolder = text::utf8FromPath(report.parent_path());
    return input;
}

std::size_t bytesOfReturnFiles(const results::ReturnRecordLists& lists)
{
    return text::joinLines(lists.raceRecords).size() + text::joinLines(lists.athleteRecords).size();
}

// Sets whether written files are pushed to the disk for one benchmark, and back after it.
class FlushForBenchmark {
public:
    explicit FlushForBenchmark(const benchmark::State& state)
    {
        text::setFlushToDiskForMeasurement(state.range(0) != 0);
    }
    ~FlushForBenchmark() { text::setFlushToDiskForMeasurement(true); }
    FlushForBenchmark(const FlushForBenchmark&) = delete;
    FlushForBenchmark& operator=(const FlushForBenchmark&) = delete;
};

void BM_ConversionLateInAMeeting(benchmark::State& state)
{
    const FlushForBenchmark flush(state);
    Scene& s = scene();
    results::ReturnRecordLists lists = s.meeting;
    const std::size_t races = lists.raceRecords.size();
    const std::size_t athletes = lists.athleteRecords.size();
    const results::ResultsConversionInput input = inputFor(s.report15, s.folder / "ret");
    results::SystemConversionFiles files;
    results::ReturnFileKeeper keeper(files, lists);
    // The first write takes the folder over (earlier runs left files there); every one after
    // is the steady state of a meeting: the late race, converted again, replaces itself.
    keeper.startAfresh();
    std::size_t written = 0;
    for (auto _ : state) {
        const results::ResultsConversionResult result = results::convertResultsReport(input, files, keeper);
        if (!result.ok()) {
            state.SkipWithError(result.failure.c_str());
            break;
        }
        state.PauseTiming();
        written = bytesOfReturnFiles(lists);
        state.ResumeTiming();
    }
    state.counters["races"] = static_cast<double>(races - 1);
    state.counters["athleteRecords"] = static_cast<double>(athletes - 1);
    state.counters["bytesWritten"] = static_cast<double>(written);
}
BENCHMARK(BM_ConversionLateInAMeeting)->ArgName("flushed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The two return files as that conversion writes them, byte for byte.
std::vector<std::string> sameContents()
{
    results::ReturnRecordLists lists = scene().meeting;
    const std::string temporary = text::readFile(scene().folder / "Temp12F1JUM").bytes;
    results::readResultsReport(
        text::readFile(scene().report15).bytes, "12F1JUM.cl", false,
        [&temporary](std::string_view) { return std::optional<std::string>(temporary); }, lists);
    return { text::joinLines(lists.raceRecords), text::joinLines(lists.athleteRecords) };
}

void BM_WriteSameBytes(benchmark::State& state)
{
    const std::vector<std::string> contents = sameContents();
    const fs::path files[]
        = { scene().folder / "ret" / "plain-race.txt", scene().folder / "ret" / "plain-athlete.txt" };
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            std::ofstream file(files[i], std::ios::binary | std::ios::trunc);
            file.write(contents[i].data(), static_cast<std::streamsize>(contents[i].size()));
        }
    }
    state.counters["bytesWritten"] = static_cast<double>(contents[0].size() + contents[1].size());
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

// The same bytes through the atomic replacement the return files use (temporary file, then
// rename over the old one).
void BM_ReplaceSameBytes(benchmark::State& state)
{
    const FlushForBenchmark flush(state);
    const std::vector<std::string> contents = sameContents();
    const fs::path files[]
        = { scene().folder / "ret" / "plain-race.txt", scene().folder / "ret" / "plain-athlete.txt" };
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i)
            benchmark::DoNotOptimize(text::replaceFile(files[i], contents[i]));
    }
}
BENCHMARK(BM_ReplaceSameBytes)->ArgName("flushed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Conversion30Athletes(benchmark::State& state)
{
    const results::ResultsConversionInput input = inputFor(scene().report30, scene().folder / "ret30");
    results::SystemConversionFiles files;
    results::ReturnRecordLists lists;
    results::ReturnFileKeeper keeper(files, lists);
    keeper.startAfresh();
    for (auto _ : state) {
        const results::ResultsConversionResult result = results::convertResultsReport(input, files, keeper);
        if (!result.ok() || result.athleteRecordsAdded != 30) {
            state.SkipWithError(result.failure.c_str());
            break;
        }
    }
}
BENCHMARK(BM_Conversion30Athletes)->Unit(benchmark::kMicrosecond);

// The reading and mapping alone, from the report's bytes to the records.
void BM_ReadReport30Athletes(benchmark::State& state)
{
    const std::string report = makeReport(30);
    for (auto _ : state) {
        results::ReturnRecordLists lists;
        benchmark::DoNotOptimize(results::readResultsReport(report, "12F2JUM.cl", false, {}, lists));
    }
}
BENCHMARK(BM_ReadReport30Athletes)->Unit(benchmark::kMicrosecond);

// The checks of the late conversion's race alone: its 15 athletes as mapped against its start
// list (range 0: its own, no warning; 1: another race's, every bib warned of twice over).
void BM_RaceChecks(benchmark::State& state)
{
    // the athletes as the conversion maps them: the lines after the table's header and its rule
    const std::vector<std::string> lines = results::splitReportLines(makeReport(15));
    std::vector<results::AthleteValues> athletes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!results::isTableHeader(lines[i]))
            continue;
        for (std::size_t at = i + 2; at < lines.size(); ++at) {
            if (auto athlete = results::mapAthlete(results::readAthleteLine(lines[at], false), "110", false))
                athletes.push_back(std::move(*athlete));
        }
        break;
    }
    if (athletes.size() != 15) {
        state.SkipWithError("the report's athletes were not read");
        return;
    }
    const std::string startList = makeStartList(15, state.range(0) == 0 ? 100 : 500);
    std::size_t warnings = 0;
    for (auto _ : state) {
        const std::vector<results::RaceWarning> found
            = results::checkRace("12F1JUM", athletes, startList, "110m ");
        warnings = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["warnings"] = static_cast<double>(warnings);
}

BENCHMARK(BM_RaceChecks)->ArgName("otherRace")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Taking the return folder's lock and letting it go, with no other writer: what every write of
// the return files adds, to be read against BM_ConversionLateInAMeeting.
void BM_ReturnFolderLockUncontended(benchmark::State& state)
{
    const fs::path folder = scene().folder / "ret";
    for (auto _ : state) {
        std::string error;
        const std::unique_ptr<text::FolderLock> lock
            = text::FolderLock::take(folder, std::chrono::milliseconds(10000), error);
        if (!lock) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_ReturnFolderLockUncontended)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vexar::bench::runWithRatios(argc, argv,
        { { "BM_ConversionLateInAMeeting/flushed:1", "BM_ReplaceSameBytes/flushed:1" },
            { "BM_ReturnFolderLockUncontended", "BM_ConversionLateInAMeeting/flushed:1" },
            { "BM_RaceChecks/otherRace:0", "BM_ConversionLateInAMeeting/flushed:1" },
            { "BM_RaceChecks/otherRace:1", "BM_ConversionLateInAMeeting/flushed:1" },
            { "BM_RaceChecks/otherRace:1", "BM_ConversionLateInAMeeting/flushed:0" } });
}

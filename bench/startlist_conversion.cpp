// Start-list conversion of a big meeting: 20,000 lines in about 1,500 races, and a tenth of
// it. Reading builds every list in memory; the whole run also writes Startlist.csv and
// every temporary file. A race's temporary file holds every line of the run up to its last
// competitor, so what a run writes grows with lines times races: ten times the lines in ten
// times the races is about a hundred times the bytes (the MB_written counter).
#include "Ratios.h"
#include "startlist/StartListConversion.h"
#include "startlist/StartListReader.h"
#include "text/Encoding.h"
#include "text/TextFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
namespace fs = std::filesystem;

// About 13 lines a race, as 20,000 lines in 1,500 races.
std::string makeStartList(int lineCount)
{
    static const char* const kNames[]
        = { "110m haies JU M", "4X100m CA F", "100m finale directe BE F", "50m haies MI M", "4X1 500m ES M",
              "200m SE/VE F", "60m haies U18/F", "Hauteur", "800m VE M", "1500m CA F" };
    static const char* const kRounds[] = { "1", "3", "4" };
    std::string text;
    int lines = 0;
    for (int race = 0; lines < lineCount; ++race) {
        text += std::to_string(race / 4 + 1) + "," + kRounds[race % 3] + "," + std::to_string(race % 4 + 1)
            + "," + kNames[race % 10] + "\r\n";
        ++lines;
        const int competitors = race % 3 == 0 ? 13 : 12;
        for (int c = 0; c < competitors && lines < lineCount; ++c, ++lines) {
            if (c == 6 && race % 5 == 0)
                text += "\r\n"; // an empty line among the competitors now and then
            else
                text += "," + std::to_string(race * 16 + c) + "," + std::to_string(c % 8 + 1) + ",NOM"
                    + std::to_string(c) + ",Prenom" + std::to_string(c) + ",CLUB ATHLETIQUE "
                    + std::to_string(race % 40) + "\r\n";
        }
    }
    return text;
}

void BM_ReadStartList(benchmark::State& state)
{
    const std::string contents = makeStartList(static_cast<int>(state.range(0)));
    std::size_t races = 0;
    for (auto _ : state) {
        const auto reading = vexar::startlist::readStartList(contents, true);
        races = reading.temporaryFiles.size();
        benchmark::DoNotOptimize(reading.cameraRecords.data());
    }
    state.counters["races"] = static_cast<double>(races);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * contents.size()));
}
BENCHMARK(BM_ReadStartList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ConvertStartList(benchmark::State& state)
{
    const fs::path root = fs::temp_directory_path() / ("vexar-bench-startlist-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "camera");
    fs::create_directories(root / "temp");
    const std::string contents = makeStartList(static_cast<int>(state.range(0)));
    std::ofstream(root / "meeting.evt", std::ios::binary) << contents;

    vexar::startlist::StartListInput input;
    input.startListFile = vexar::text::utf8FromPath(root / "meeting.evt");
    input.starFormat = true;
    input.tempFolder = vexar::text::utf8FromPath(root / "temp");
    input.cameraFolder = vexar::text::utf8FromPath(root / "camera");

    // flushed:1 pushes every file to the disk before its rename, as the program does
    vexar::text::setFlushToDiskForMeasurement(state.range(1) != 0);
    std::uintmax_t written = 0;
    std::size_t files = 0;
    for (auto _ : state) {
        const auto outcome = vexar::startlist::convertStartList(input);
        if (!outcome.ok() || !outcome.writeFailures.empty()) {
            state.SkipWithError("the conversion failed");
            break;
        }
        files = outcome.filesWritten.size();
    }
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().filename() != "meeting.evt")
            written += entry.file_size();
    state.counters["files"] = static_cast<double>(files);
    state.counters["MB_written"] = static_cast<double>(written) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
    vexar::text::setFlushToDiskForMeasurement(true);
    fs::remove_all(root);
}
BENCHMARK(BM_ConvertStartList)
    ->ArgNames({ "lines", "flushed" })
    ->ArgsProduct({ { 2000, 20000 }, { 1, 0 } })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor of a 151-race start list: the same files written once each, pushed to the disk in one
// pass, renamed, and their two folders pushed to the disk once.
void BM_WriteStartListFilesOnce(benchmark::State& state)
{
    const fs::path root = fs::temp_directory_path() / ("vexar-bench-floor-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "camera");
    fs::create_directories(root / "temp");
    std::ofstream(root / "meeting.evt", std::ios::binary) << makeStartList(static_cast<int>(state.range(0)));
    vexar::startlist::StartListInput input;
    input.startListFile = vexar::text::utf8FromPath(root / "meeting.evt");
    input.starFormat = true;
    input.tempFolder = vexar::text::utf8FromPath(root / "temp");
    input.cameraFolder = vexar::text::utf8FromPath(root / "camera");
    vexar::startlist::convertStartList(input);
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().filename() != "meeting.evt")
            files.emplace_back(entry.path(), vexar::text::readFile(entry.path()).bytes);

    for (auto _ : state) {
        for (const auto& [path, contents] : files) {
            const fs::path temporary = path.string() + ".new";
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(fd, contents.data(), contents.size()));
            ::close(fd);
        }
        const int folder = ::open((root / "temp").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::syncfs(folder);
        for (const auto& [path, contents] : files)
            ::rename((path.string() + ".new").c_str(), path.c_str());
        ::fsync(folder);
        ::close(folder);
        const int camera = ::open((root / "camera").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(camera);
        ::close(camera);
    }
    state.counters["files"] = static_cast<double>(files.size());
    fs::remove_all(root);
}
BENCHMARK(BM_WriteStartListFilesOnce)
    ->ArgName("lines")
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return vexar::bench::runWithRatios(argc, argv,
        { { "BM_ConvertStartList/lines:2000/flushed:1/real_time",
            "BM_WriteStartListFilesOnce/lines:2000/real_time" } });
}

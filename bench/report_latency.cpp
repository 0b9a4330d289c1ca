// How long a race takes from its report to the return files, in the real Linux window (Qt's
// offscreen platform) with the automatic mode running: a whole report renamed into the results
// folder, then the window's own event loop until the return files are replaced. Against the
// floor: the same conversion run directly. Twenty drops each; prints the ratio of the medians.
#include "Ratios.h"
#include "qt/QtFileSystem.h"
#include "qt/frmOptions.h"
#include "results/ResultsConversion.h"
#include "text/Encoding.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using namespace vexar;

// Each benchmark runs this many single-iteration repetitions; the pair names passed in main spell
// out "repeats:20", so changing this number means changing those names too.
constexpr int kDrops = 20;

// Built once per process under the temp directory: program/TmpVexar holds the settings line the
// window's file system reads, res and ret are the folders that line names, and reports are written
// in outside before being renamed into res.
struct Folders {
    Folders()
        : root(fs::temp_directory_path() / ("vexar-latency-" + std::to_string(::getpid())))
    {
        for (const char* name : { "program/TmpVexar", "res", "ret", "tmp", "outside", "direct" })
            fs::create_directories(root / name);
        std::ifstream source(
            fs::path(VEXAR_FIXTURES_DIR) / "results" / "lumiscope-indented-start-line.cl", std::ios::binary);
        report.assign(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>());
        const auto at = [&](const char* name) { return (root / name).string(); };
        std::ofstream(root / "program" / "TmpVexar" / "TempDir.ini")
            << ";" << at("tmp") << ";" << at("tmp") << ";" << at("res") << ";" << at("ret") << ";"
            << at("tmp") << ";0;\r\n";
    }
    ~Folders()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::string report;
    // Shared by both benchmarks and never reset, so every drop gets a name not used before in this
    // process, from 100F1JUM.cl upward.
    int next = 0;
};

Folders& folders()
{
    // Created on first call and removed with its whole tree when the program exits.
    static Folders theFolders;
    return theFolders;
}

std::optional<text::FileStamp> raceFileStamp()
{
    return text::fileStamp(folders().root / "ret" / "LSTRRSLT.txt");
}

void BM_ReportToReturnFilesInTheWindow(benchmark::State& state)
{
    Folders& f = folders();
    qt::QtFileSystem system(settings::SettingsPlaces { f.root / "program", {} });
    qt::WindowEnvironment environment;
    auto window = std::make_unique<qt::frmOptions>(system, environment);
    window->show();
    // The automatic mode is started and one pass of events runs before the first drop, so no
    // drop's time includes the window's setup.
    window->desk().fonctionautoClicked();
    QApplication::processEvents();
    for (auto _ : state) {
        // The timing system writes the report elsewhere, then renames it in whole.
        const std::string name = std::to_string(100 + f.next++) + "F1JUM.cl";
        text::replaceFile(f.root / "outside" / name, f.report);
        // Taken before the rename so that any change to the return file afterwards counts as this
        // drop's conversion.
        const std::optional<text::FileStamp> before = raceFileStamp();
        QElapsedTimer clock;
        clock.start();
        fs::rename(f.root / "outside" / name, f.root / "res" / name);
        // Waits in one-millisecond slices of the window's own event loop until the return file's
        // stamp changes, or for at most 5000 ms; a timed-out drop is recorded at about 5 s, not
        // failed.
        while (raceFileStamp() == before && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        // Manual time: only the span from the rename to the changed stamp counts, not writing the
        // report in outside.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    window->desk().fonctionautoClicked();
}
BENCHMARK(BM_ReportToReturnFilesInTheWindow)
    ->Iterations(1)
    ->Repetitions(kDrops)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SameConversionDirectly(benchmark::State& state)
{
    Folders& f = folders();
    results::SystemConversionFiles files;
    // Fresh lists and keeper each repetition, so each conversion starts from empty lists and
    // writes to direct, away from the window's ret folder.
    results::ReturnRecordLists lists;
    results::ReturnFileKeeper keeper(files, lists);
    for (auto _ : state) {
        const std::string name = std::to_string(100 + f.next++) + "F1JUM.cl";
        text::replaceFile(f.root / "res" / name, f.report);
        results::ResultsConversionInput input;
        input.resultsFile = text::utf8FromPath(f.root / "res" / name);
        input.fileName = name;
        input.returnFolder = text::utf8FromPath(f.root / "direct");
        input.tempFolder = text::utf8FromPath(f.root / "tmp");
        QElapsedTimer clock;
        clock.start();
        const results::ResultsConversionResult result = results::convertResultsReport(input, files, keeper);
        // Only convertResultsReport is timed; preparing the report file and the input is not.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!result.ok())
            state.SkipWithError(result.failure.c_str());
    }
}
BENCHMARK(BM_SameConversionDirectly)
    ->Iterations(1)
    ->Repetitions(kDrops)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The names must match the run names the library gives, suffixes included; the reporter prints
    // the window's median divided by the direct conversion's.
    return vexar::bench::runWithRatios(argc, argv,
        { { "BM_ReportToReturnFilesInTheWindow/iterations:1/repeats:20/manual_time",
            "BM_SameConversionDirectly/iterations:1/repeats:20/manual_time" } });
}

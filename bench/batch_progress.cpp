// Starting the automatic mode over a folder of reports in the Linux window: the batch with its
// progress repainted now and then, against the same batch without. The window is real (Qt's
// offscreen platform), so the repaint costs what it costs on a desk.
#include "qt/QtFileSystem.h"
#include "qt/frmOptions.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

constexpr int kReports = 400;

struct Folder {
    Folder()
        : root(std::filesystem::temp_directory_path() / ("vexar-batch-" + std::to_string(::getpid())))
    {
        for (const char* name : { "program", "res", "ret", "tmp" })
            std::filesystem::create_directories(root / name);
        std::ifstream source(
            std::filesystem::path(VEXAR_FIXTURES_DIR) / "results" / "lumiscope-indented-start-line.cl",
            std::ios::binary);
        const std::string report((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
        for (int i = 0; i < kReports; ++i)
            std::ofstream(root / "res" / (std::to_string(1000 + i) + "F1JUM.cl"), std::ios::binary) << report;
        std::filesystem::create_directories(root / "program" / "TmpVexar");
        const auto at = [&](const char* name) { return (root / name).string(); };
        std::ofstream(root / "program" / "TmpVexar" / "TempDir.ini")
            << ";" << at("tmp") << ";" << at("tmp") << ";" << at("res") << ";" << at("ret") << ";"
            << at("tmp") << ";0;\r\n";
    }
    ~Folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

Folder& folder()
{
    static Folder theFolder;
    return theFolder;
}

void startBatch(benchmark::State& state, bool progress)
{
    for (auto _ : state) {
        state.PauseTiming();
        // a meeting caught up from nothing, each time
        std::error_code ec;
        std::filesystem::remove(folder().root / "ret" / "LSTRRSLT.txt", ec);
        std::filesystem::remove(folder().root / "ret" / "LSTRslt.txt", ec);
        vexar::qt::QtFileSystem fs(vexar::settings::SettingsPlaces { folder().root / "program", {} });
        vexar::qt::WindowEnvironment environment;
        auto window = std::make_unique<vexar::qt::frmOptions>(fs, environment);
        window->show();
        QApplication::processEvents();
        window->desk().setProgressInterval(
            progress ? std::optional(std::chrono::milliseconds(100)) : std::nullopt);
        // the start is every report's first look; the first tick, its second, converts them all
        window->desk().fonctionautoClicked();
        state.ResumeTiming();

        window->desk().timerTicked();

        state.PauseTiming();
        if (window->desk().state().List2.size() != std::size_t(kReports))
            state.SkipWithError("the batch did not convert every report");
        window->desk().fonctionautoClicked();
        window.reset();
        state.ResumeTiming();
    }
}

void batchWithProgress(benchmark::State& state)
{
    startBatch(state, true);
}
void batchWithoutProgress(benchmark::State& state)
{
    startBatch(state, false);
}
BENCHMARK(batchWithoutProgress)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batchWithProgress)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batchWithoutProgress)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batchWithProgress)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

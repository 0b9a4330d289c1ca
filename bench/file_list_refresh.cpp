// The automatic mode re-reads the results folder every second: an idle re-reading of a folder of
// 5,000 results reports, against listing that folder alone.
#include "ui/FileList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int reportCount = 5000;

QTemporaryDir& resultsFolder()
{
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (int i = 0; i < reportCount; ++i) {
            // Names as the timing system gives them: event, round, heat, category.
            QFile file(dir.filePath(QStringLiteral("%1%2%3M.cl").arg(i % 97).arg(i % 2 ? "F" : "S").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
        QFile other(dir.filePath(QStringLiteral("LSTRRSLT.txt")));
        return other.open(QIODevice::WriteOnly);
    }();
    if (!filled)
        std::abort();
    return dir;
}

void listingTheFolderAlone(benchmark::State& state)
{
    const QString folder = resultsFolder().path();
    // The program lists its folders with its windows open; once a widget exists, Qt's listing of
    // a folder is measurably slower, so the baseline has one too.
    QListWidget window;
    for (auto _ : state) {
        const QDir dir(folder);
        QStringList names
            = dir.entryList(QStringList { QStringLiteral("*.cl") }, QDir::Files, QDir::Unsorted);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(listingTheFolderAlone)->Unit(benchmark::kMicrosecond);

void idleRefreshOfTheResultsList(benchmark::State& state)
{
    vexar::ui::FileList list;
    list.setPattern(QStringLiteral("*.cl"));
    list.setFolder(resultsFolder().path());
    list.selectEntry(reportCount / 2);
    for (auto _ : state)
        list.refresh();
    if (list.names().size() != reportCount || list.selectedName().isEmpty())
        state.SkipWithError("the list lost its entries or its selection");
}
BENCHMARK(idleRefreshOfTheResultsList)->Unit(benchmark::kMicrosecond);

void sortingTheNames(benchmark::State& state)
{
    const QStringList listed
        = QDir(resultsFolder().path())
              .entryList(QStringList { QStringLiteral("*.cl") }, QDir::Files, QDir::Unsorted);
    for (auto _ : state) {
        QStringList names = listed;
        std::sort(names.begin(), names.end(), &vexar::ui::FileList::lessByName);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(sortingTheNames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

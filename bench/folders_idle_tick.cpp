// An idle tick of the automatic mode over a results folder of 5,000 reports, all converted
// already, against listing that folder alone. The tick re-reads the results folder, the start-list
// folder and the return folder, tells new reports apart from the converted ones and converts
// nothing.
#include "folders/AutomaticMode.h"
#include "folders/NewResultsFiles.h"
#include "ui/FileList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int reportCount = 5000;

bool makeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The main window's elements the mode works with, over a results folder of 5,000 reports, a
// start-list folder and a return folder. Every report is converted once when the mode starts;
// the conversion here only counts.
struct Meeting {
    Meeting()
    {
        for (const char* name : { "res", "evt", "ret" }) {
            if (!QDir(root.path()).mkpath(QString::fromLatin1(name)))
                std::abort();
        }
        const QString res = root.filePath(QStringLiteral("res"));
        for (int i = 0; i < reportCount; ++i) {
            // Names as the timing system gives them: event, round, heat, category.
            if (!makeFile(res + QStringLiteral("/%1%2%3M.cl").arg(i % 97).arg(i % 2 ? "F" : "S").arg(i)))
                std::abort();
        }
        if (!makeFile(root.filePath(QStringLiteral("evt/C01.evt")))
            || !makeFile(root.filePath(QStringLiteral("ret/LSTRRSLT.txt"))))
            std::abort();

        Fichier2.setPattern(QStringLiteral("*.cl"));
        Fichier.setPattern(QStringLiteral("*.evt"));
        Filelif.setPattern(QStringLiteral("LSTRRSLT.txt"));
        Fichier2.setFolder(res);
        Fichier.setFolder(root.filePath(QStringLiteral("evt")));
        Filelif.setFolder(root.filePath(QStringLiteral("ret")));
        mode = std::make_unique<vexar::folders::AutomaticMode>(
            vexar::folders::AutomaticModeElements {
                &fonctionauto, &Timer1, &Heure, &Fichier2, &Fichier, &Filelif, &NomFic2, &NomFic3, &List2 },
            vexar::text::PathStyle::native(), [this] { ++conversions; });
        mode->start();
        Timer1.stop();
        if (conversions != reportCount || List2.count() != reportCount)
            std::abort();
    }

    QTemporaryDir root;
    QPushButton fonctionauto { QStringLiteral("&Marche") };
    QTimer Timer1;
    QLabel Heure;
    vexar::ui::FileList Fichier2;
    vexar::ui::FileList Fichier;
    vexar::ui::FileList Filelif;
    QLabel NomFic2;
    QLabel NomFic3;
    QListWidget List2;
    std::unique_ptr<vexar::folders::AutomaticMode> mode;
    int conversions = 0;
};

// Made once the application exists, gone before it goes.
std::unique_ptr<Meeting> theMeeting;

Meeting& meeting()
{
    return *theMeeting;
}

void listingTheResultsFolderAlone(benchmark::State& state)
{
    const QString folder = meeting().Fichier2.folder();
    for (auto _ : state) {
        const QDir dir(folder);
        QStringList names
            = dir.entryList(QStringList { QStringLiteral("*.cl") }, QDir::Files, QDir::Unsorted);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(listingTheResultsFolderAlone)->Unit(benchmark::kMicrosecond);

void idleTick(benchmark::State& state)
{
    Meeting& m = meeting();
    for (auto _ : state)
        m.mode->tick();
    if (m.conversions != reportCount)
        state.SkipWithError("an idle tick converted a report");
}
BENCHMARK(idleTick)->Unit(benchmark::kMicrosecond);

// The part of the tick that is the mode's own: the converted names against the listing.
void tellingNewReportsApart(benchmark::State& state)
{
    Meeting& m = meeting();
    for (auto _ : state) {
        QStringList fresh = vexar::folders::newResultsFiles(m.Fichier2.names(), m.mode->recordedNames());
        benchmark::DoNotOptimize(fresh);
    }
}
BENCHMARK(tellingNewReportsApart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theMeeting = std::make_unique<Meeting>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theMeeting.reset();
    return 0;
}

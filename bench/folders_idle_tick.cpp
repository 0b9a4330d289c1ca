// An idle tick of the automatic mode over a results folder of 5,000 reports, all converted
// already, against listing that folder alone, with the desk's own call and with the standard
// library. The tick re-reads the results folder, the start-list folder and the return folder,
// tells new reports apart from the converted ones and converts nothing.
#include "DeskMeeting.h"
#include "desk/NewResultsFiles.h"

#include <benchmark/benchmark.h>

namespace {

using vexar::bench::kReportCount;
using vexar::bench::Meeting;

std::unique_ptr<Meeting> theMeeting;

Meeting& meeting()
{
    if (!theMeeting) {
        theMeeting = std::make_unique<Meeting>();
        // Every report converted once: the start is their first look, the first tick their second.
        theMeeting->desk->fonctionautoClicked();
        theMeeting->desk->timerTicked();
        if (theMeeting->desk->state().List2.size() != std::size_t(kReportCount))
            std::abort();
    }
    return *theMeeting;
}

void listingWithTheDesksCall(benchmark::State& state)
{
    vexar::bench::listTheResultsFolderWithTheDesksCall(state, meeting());
}
BENCHMARK(listingWithTheDesksCall)->Unit(benchmark::kMicrosecond);

void listingWithTheStandardLibrary(benchmark::State& state)
{
    vexar::bench::listTheResultsFolderWithTheStandardLibrary(state, meeting());
}
BENCHMARK(listingWithTheStandardLibrary)->Unit(benchmark::kMicrosecond);

void idleTick(benchmark::State& state)
{
    Meeting& m = meeting();
    const std::size_t races = m.desk->state().records.raceRecords.size();
    const std::string status = m.desk->state().statusLine;
    for (auto _ : state)
        m.desk->timerTicked();
    if (m.desk->state().records.raceRecords.size() != races || m.desk->state().statusLine != status)
        state.SkipWithError("an idle tick converted a report");
}
BENCHMARK(idleTick)->Unit(benchmark::kMicrosecond);

// The part of the tick that is the mode's own: the converted names against the listing.
void tellingNewReportsApart(benchmark::State& state)
{
    Meeting& m = meeting();
    for (auto _ : state) {
        auto fresh = vexar::desk::newResultsFiles(m.desk->state().Fichier2.names, m.desk->state().List2);
        benchmark::DoNotOptimize(fresh);
    }
}
BENCHMARK(tellingNewReportsApart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theMeeting.reset();
    return 0;
}

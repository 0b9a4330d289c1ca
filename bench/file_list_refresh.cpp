// The automatic mode and a single click on the results folder re-read the results list: an idle
// re-reading of a folder of 5,000 reports with a report selected, against listing that folder
// alone, with the desk's own call and with the standard library; and the sort of its names.
#include "DeskMeeting.h"
#include "desk/Pickers.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using vexar::bench::kReportCount;
using vexar::bench::Meeting;
using vexar::desk::Element;

std::unique_ptr<Meeting> theMeeting;

Meeting& meeting()
{
    if (!theMeeting) {
        theMeeting = std::make_unique<Meeting>();
        theMeeting->desk->fileClicked(Element::Fichier2, kReportCount / 2);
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

// A single click on the results folder: the list read again, its selection kept.
void idleRefreshOfTheResultsList(benchmark::State& state)
{
    Meeting& m = meeting();
    const std::string selected = m.desk->state().Fichier2.selectedName();
    for (auto _ : state)
        m.desk->folderClicked(Element::Repertoire2, 0);
    if (m.desk->state().Fichier2.names.size() != std::size_t(kReportCount) || selected.empty()
        || m.desk->state().Fichier2.selectedName() != selected)
        state.SkipWithError("the list lost its entries or its selection");
}
BENCHMARK(idleRefreshOfTheResultsList)->Unit(benchmark::kMicrosecond);

void sortingTheNames(benchmark::State& state)
{
    const auto listing = meeting().fs->files(meeting().resultsFolder(), "*.cl");
    std::vector<std::string> listed;
    for (const auto& file : listing.files)
        listed.push_back(file.name);
    for (auto _ : state) {
        std::vector<std::string> names = listed;
        std::sort(names.begin(), names.end(), vexar::desk::lessByName);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(sortingTheNames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theMeeting.reset();
    return 0;
}

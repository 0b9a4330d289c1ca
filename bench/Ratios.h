#pragma once

// Prints, after the benchmarks, how each measured job compares with its floor: the ratio of
// their median real times (of their mean when the run has no repetitions), with the spread of
// each. A figure to read, not a test: nothing fails on it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vexar::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    /// Each pair: the job's benchmark name, then its floor's, as the run names them.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : m_pairs(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double seconds
                = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    m_medians[name] = seconds;
                else if (run.aggregate_name == "stddev")
                    m_spreads[name] = seconds;
            } else if (!m_medians.count(name)) {
                m_plain[name] = seconds;
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [job, floor] : m_pairs) {
            const double a = timeOf(job);
            const double b = timeOf(floor);
            if (a <= 0 || b <= 0)
                continue;
            std::printf("ratio %s / %s = %.4fx (median %.4f ms, spread %.4f, against %.4f ms, spread %.4f)\n",
                job.c_str(), floor.c_str(), a / b, a * 1e3, spreadOf(job) * 1e3, b * 1e3,
                spreadOf(floor) * 1e3);
        }
        std::fflush(stdout);
    }

private:
    double timeOf(const std::string& name) const
    {
        if (const auto m = m_medians.find(name); m != m_medians.end())
            return m->second;
        const auto p = m_plain.find(name);
        return p == m_plain.end() ? 0 : p->second;
    }
    double spreadOf(const std::string& name) const
    {
        const auto s = m_spreads.find(name);
        return s == m_spreads.end() ? 0 : s->second;
    }

    std::vector<std::pair<std::string, std::string>> m_pairs;
    std::map<std::string, double> m_medians;
    std::map<std::string, double> m_spreads;
    std::map<std::string, double> m_plain;
};

/// Runs the benchmarks the command line selects and prints the ratios of the pairs.
inline int runWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace vexar::bench

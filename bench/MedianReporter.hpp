#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

/// Console output as usual, keeping each case's median wall time per call for the summary.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            medianMicroseconds[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            for (const auto& counter : run.counters)
                medianCounters[name + "." + counter.first] = counter.second.value;
        }
    }

    /// The median of `name`, or a negative value when it did not run.
    double median(const std::string& name) const
    {
        const auto found = medianMicroseconds.find(name);
        return found == medianMicroseconds.end() ? -1.0 : found->second;
    }

    /// The median of counter `counter` of `name`, or a negative value when it did not run.
    double medianCounter(const std::string& name, const std::string& counter) const
    {
        const auto found = medianCounters.find(name + "." + counter);
        return found == medianCounters.end() ? -1.0 : found->second;
    }

    std::map<std::string, double> medianMicroseconds;
    std::map<std::string, double> medianCounters;
};

#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Every single measurement of a benchmark in milliseconds, by benchmark name,
// so the summary can give true medians rather than means of iterations.
std::map<std::string, std::vector<double>>& samples();
double median(std::vector<double> values);
double percentile(std::vector<double> values, double fraction);

// Times one step, hands the time to Google Benchmark (UseManualTime) and keeps
// it as a sample of `name`.
template <typename Step> void timeStep(benchmark::State& state, const std::string& name, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    samples()[name].push_back(elapsed.count() * 1000.0);
}

// One line of the summary: a figure, its same-run baseline and the ratio
// between them, and the target.
void printFigure(const std::string& label, double valueMs, const std::string& baselineLabel, double baselineMs,
                 const std::string& target, bool met);

} // namespace bench

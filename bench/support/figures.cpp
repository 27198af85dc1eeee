/*
 * Holds the timing samples and turns them into summary figures. The sample map is created on the
 * first samples() call and shared by later callers, while the statistics work on copies and leave
 * the recorded order alone.
 */
#include "support/figures.h"

#include <algorithm>
#include <cstdio>

namespace bench {

std::map<std::string, std::vector<double>>& samples()
{
    static std::map<std::string, std::vector<double>> all;
    return all;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Picks the nearest actual sample without interpolating: the median of 15 values is index 7,
    // and of 4 values index 2, the upper of the middle two.
    const auto index = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

void printFigure(const std::string& label, double valueMs, const std::string& baselineLabel, double baselineMs,
                 const std::string& target, bool met)
{
    // A baseline of zero, as median gives for no samples, prints a ratio of 0 instead of dividing
    // by it.
    std::printf("  %-44s %9.2f ms = %6.2fx %-30s target %-22s %s\n", label.c_str(), valueMs,
                baselineMs > 0 ? valueMs / baselineMs : 0.0, baselineLabel.c_str(), target.c_str(),
                met ? "MET" : "MISSED");
}

} // namespace bench

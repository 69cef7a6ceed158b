/*
 * Does the arithmetic behind the timing commands: laps, sums and percentiles of frame times, and
 * peak memory.
 */
#include "drive/commands/FrameTimes.h"

#include <sys/resource.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace Drive {

double Stopwatch::Lap()
{
    const auto now = std::chrono::steady_clock::now();
    // Each lap restarts the clock, and the head start counts in the first lap only.
    return std::chrono::duration<double, std::milli>(now - std::exchange(_start, now)).count() +
           std::exchange(_headStart, 0.0);
}

double FrameTimes::Total() const { return std::reduce(_times.begin(), _times.end()); }

double FrameTimes::Percentile(double share) const
{
    std::vector<double> sorted = _times;
    std::ranges::sort(sorted);
    // The index is rounded down: a share of 0.5 of four frames gives 1.5, so the second shortest.
    return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(share * (Count() - 1))];
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace Drive

#pragma once

#include <chrono>
#include <vector>

namespace Drive {

/// Measures real time, in milliseconds.
class Stopwatch {
public:
    /// As if it had been started that long ago.
    explicit Stopwatch(double headStart = 0.0) : _headStart(headStart) {}

    /// The time since the start or the last lap.
    double Lap();

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    double _headStart;
};

/// How long each of some frames took, in milliseconds.
class FrameTimes {
public:
    void Add(double milliseconds) { _times.push_back(milliseconds); }
    int Count() const { return static_cast<int>(_times.size()); }
    double Total() const;
    /// The time that this share of the frames kept within; 0 when there are none.
    double Percentile(double share) const;

private:
    std::vector<double> _times;
};

/// The most memory the process has held so far.
double PeakMegabytes();

} // namespace Drive

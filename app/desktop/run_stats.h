#pragma once
// RunStats: the figures the frontend benchmarks read (bench/frontend), printed on standard
// output with --stats. "first-frame MS" as soon as the first frame is presented (milliseconds
// since main began); at the end one line of the frames after a warm-up second: processor time
// per frame, the median and 99th percentile of the frames' own time (sleep not counted), and
// the share of one core used.

#include <chrono>
#include <cstdint>
#include <vector>

namespace app {

class RunStats {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kWarmUpSeconds = 1.0;

    /// `print`: whether the figures are printed (the timings are kept either way).
    RunStats(Clock::time_point processStart, bool print) : start_(processStart), print_(print) {}

    /// A frame was presented.
    void presented();
    /// A frame of the loop ended, having taken `seconds`.
    void frameDone(double seconds);
    /// Seconds since the first frame was presented (0 before).
    double sinceFirstFrame() const;
    /// Prints the summary line.
    void printSummary() const;

  private:
    static double processorSeconds();
    Clock::time_point start_;
    bool print_;
    bool firstSeen_ = false;
    Clock::time_point first_;
    bool measuring_ = false;
    Clock::time_point measureStart_;
    double cpuStart_ = 0;
    std::uint64_t drawnAtStart_ = 0;
    std::uint64_t presents_ = 0;
    std::vector<double> frameSeconds_;
};

}  // namespace app

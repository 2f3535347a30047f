/*
 * Measures the run in two stages. The first presented() fixes the time of the first frame;
 * frameDone() then lets the warm-up pass, notes the starting wall time, processor time and present
 * count, and collects frame times from there. printSummary() reports the differences from those
 * starting values.
 */
#include "app/desktop/run_stats.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

namespace app {

double RunStats::processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunStats::presented() {
    ++presents_;
    if (firstSeen_) return;
    firstSeen_ = true;
    first_ = Clock::now();
    if (!print_) return;
    std::printf("first-frame %.2f\n",
                std::chrono::duration<double, std::milli>(first_ - start_).count());
    std::fflush(stdout);
}

double RunStats::sinceFirstFrame() const {
    return firstSeen_ ? std::chrono::duration<double>(Clock::now() - first_).count() : 0;
}

void RunStats::frameDone(double seconds) {
    if (!firstSeen_) return;
    // The frame that ends the warm-up only sets the starting values: its own time was spent before
    // them, so it is not stored.
    if (!measuring_) {
        if (sinceFirstFrame() < kWarmUpSeconds) return;
        measuring_ = true;
        measureStart_ = Clock::now();
        cpuStart_ = processorSeconds();
        drawnAtStart_ = presents_;
        return;
    }
    frameSeconds_.push_back(seconds);
}

void RunStats::printSummary() const {
    if (!print_) return;
    // A run that ends within the warm-up has no samples to index or divide by.
    if (!measuring_ || frameSeconds_.empty()) {
        std::printf("stats frames=0\n");
        return;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - measureStart_).count();
    const double cpu = processorSeconds() - cpuStart_;
    std::vector<double> sorted = frameSeconds_;
    std::sort(sorted.begin(), sorted.end());
    // Picks from the sorted times by rank: of 250 frames, 0.5 takes index 125 and 0.99 index 247.
    auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * sorted.size()))];
    };
    const auto n = static_cast<double>(frameSeconds_.size());
    std::printf(
        "stats frames=%zu drawn=%llu cpu_ms_per_frame=%.3f frame_ms_median=%.3f "
        "frame_ms_p99=%.3f cpu_percent=%.2f wall_s=%.2f\n",
        frameSeconds_.size(), static_cast<unsigned long long>(presents_ - drawnAtStart_),
        cpu * 1000 / n, at(0.5) * 1000, at(0.99) * 1000, 100 * cpu / wall, wall);
    std::fflush(stdout);
}

}  // namespace app

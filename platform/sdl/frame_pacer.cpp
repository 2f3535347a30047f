/*
 * Measures frame times and sleeps between frames on a steady clock. beginFrame and sleepUntilNext
 * work as a pair, but the sleep counts from the frame's own begin under a display and from a
 * running deadline otherwise.
 */
#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace rt::sdl {

FramePacer::FramePacer(double rate, double maxStep)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate))),
      maxStep_(maxStep) {}

double FramePacer::beginFrame() {
    const auto now = Clock::now();
    if (!started_) {
        started_ = true;
        lastBegin_ = now;
        deadline_ = now;
        return period();
    }
    const double dt = std::chrono::duration<double>(now - lastBegin_).count();
    lastBegin_ = now;
    return std::clamp(dt, 0.0, maxStep_);
}

void FramePacer::followDisplay(double rate) {
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
    display_ = true;
}

void FramePacer::sleepUntilNext() {
    if (display_) {
        // The present held the frame until the refresh, unless the driver only said it would.
        const auto held = lastBegin_ + period_ * 9 / 10;
        if (Clock::now() < held) std::this_thread::sleep_until(held);
        return;
    }
    // Added to the old deadline, not to now, so small delays do not pile up: at 60 a second, a
    // frame that begins 2 ms late still aims at the next 16.7 ms mark.
    deadline_ += period_;
    const auto now = Clock::now();
    if (now > deadline_ + period_) {
        deadline_ = now;  // far behind: a new schedule from now
        return;
    }
    if (now < deadline_) std::this_thread::sleep_until(deadline_);
}

void FramePacer::restart() {
    deadline_ = Clock::now();
}

}  // namespace rt::sdl

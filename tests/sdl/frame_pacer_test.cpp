// The frame pacer's two ways: its own 60-a-second schedule for the software renderer, and the
// display's refresh on a vsync renderer, guarded against a driver whose present does not wait.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sdl/frame_pacer.h"

namespace {

using rt::sdl::FramePacer;
using Ms = std::chrono::duration<double, std::milli>;

/// How long a frame whose work (and present) took `work` lasts, its sleep included. Upper
/// bounds leave room for a busy machine; lower bounds are exact, as no sleep ends early.
double frameLength(FramePacer& pacer, Ms work) {
    const auto begun = FramePacer::Clock::now();
    pacer.beginFrame();
    std::this_thread::sleep_for(work);
    pacer.sleepUntilNext();
    return Ms(FramePacer::Clock::now() - begun).count();
}

TEST(FramePacer, ADisplayThatDoesNotHoldThePresentStillGetsNoSpinningLoop) {
    FramePacer pacer;
    pacer.followDisplay(50);  // a 20 ms refresh
    ASSERT_TRUE(pacer.followsDisplay());
    EXPECT_NEAR(pacer.period(), 0.020, 1e-9);
    pacer.beginFrame();  // the first frame starts the clock
    pacer.sleepUntilNext();
    // A present that came back at once: the pacer sleeps to 9/10 of the period.
    EXPECT_GE(frameLength(pacer, Ms(0)), 18.0);
    // A present that waited for the refresh: nothing more to sleep.
    EXPECT_LT(frameLength(pacer, Ms(25)), 25 + 10.0);
    // Frames begin about one refresh apart whichever happened.
    const auto begun = FramePacer::Clock::now();
    for (int i = 0; i < 5; ++i) {
        pacer.beginFrame();
        pacer.sleepUntilNext();
    }
    EXPECT_GE(Ms(FramePacer::Clock::now() - begun).count(), 5 * 18.0);
}

TEST(FramePacer, TheSoftwareScheduleSleepsToItsDeadlines) {
    FramePacer pacer(50);
    EXPECT_FALSE(pacer.followsDisplay());
    pacer.beginFrame();
    EXPECT_GE(frameLength(pacer, Ms(5)), 19.0) << "frame 1 begins 20 ms after frame 0";
    EXPECT_LT(frameLength(pacer, Ms(30)), 30 + 10.0) << "a late frame does not sleep";
}

}  // namespace

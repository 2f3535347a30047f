#pragma once
// FramePacer: frames at a steady rate. With the software renderer (and wherever the display does
// not hold the presents) the game paces itself at 60 frames a second by sleeping to absolute
// deadlines: frame k begins at start + k / rate. A frame that ends late does not sleep; one late
// by more than a whole period starts a new schedule rather than rushing frames to catch up.
//
// On a GPU renderer that presents with vsync, the display paces the frames: the present waits
// for the next refresh, and the pacer only guards. Drivers on these machines may claim vsync
// without blocking, so a frame that comes back sooner than 9/10 of the display's period was not
// held, and the pacer sleeps the rest of it: the loop never spins.

#include <chrono>

namespace rt::sdl {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    /// maxStep: the longest frame time handed to the game (after a stall or a long sleep).
    explicit FramePacer(double rate = 60, double maxStep = 0.25);

    /// Starts a frame; the seconds since the previous one began, at most maxStep (one period
    /// for the first frame).
    double beginFrame();
    /// The display paces the frames from now on, refreshing `rate` times a second.
    void followDisplay(double rate);
    bool followsDisplay() const { return display_; }
    /// Sleeps until the next frame is due.
    void sleepUntilNext();
    /// The next frame begins whenever it is asked for (after a wait for events).
    void restart();
    double period() const { return std::chrono::duration<double>(period_).count(); }

  private:
    Clock::duration period_;
    double maxStep_;
    Clock::time_point deadline_;
    Clock::time_point lastBegin_;
    bool started_ = false;
    bool display_ = false;
};

}  // namespace rt::sdl

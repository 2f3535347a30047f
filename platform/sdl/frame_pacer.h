#pragma once
// FramePacer: 60 frames a second by sleeping to absolute deadlines. No driver on these machines
// really blocks on vertical sync, even when it says it does, so the game paces itself: frame k
// begins at start + k / rate. A frame that ends late does not sleep; one late by more than a
// whole period starts a new schedule rather than rushing frames to catch up.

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
};

}  // namespace rt::sdl

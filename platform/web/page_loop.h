#pragma once
// The page's frame loop. A page must not block or sleep, so the browser drives the game: it
// calls one frame per animation frame (requestAnimationFrame, in step with the display), and
// none while the tab is hidden. The loop hands each frame the real time since the previous one.

#include <functional>

namespace rt::web {

/// Calls `frame(dt)` once per animation frame of the page from now on; `dt` is the seconds since
/// the previous call, at most `maxStep` (a tab that comes back from the background gets one step
/// of that length, not the whole time it was away). Returns to the browser at once: nothing on
/// the caller's stack lives on, so what `frame` uses must outlive the call.
void runPageLoop(std::function<void(float dt)> frame, double maxStep = 0.25);

}  // namespace rt::web

/// For the benchmarks, from the page: the frames run so far, and the milliseconds they took
/// (their own work, not the wait for the next animation frame).
extern "C" double doors_frames_run();
extern "C" double doors_frame_work_ms();

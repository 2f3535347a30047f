#include "platform/web/page_loop.h"

#include <emscripten.h>

#include <algorithm>

namespace rt::web {

namespace {

struct Loop {
    std::function<void(float)> frame;
    double maxStep = 0.25;
    double last = 0;  // milliseconds, 0 before the first frame
    double frames = 0;
    double workMs = 0;
};

Loop& theLoop() {
    static Loop loop;
    return loop;
}

void oneFrame() {
    Loop& loop = theLoop();
    const double now = emscripten_get_now();
    const double dt = loop.last > 0 ? (now - loop.last) / 1000.0 : 1.0 / 60;
    loop.last = now;
    loop.frame(static_cast<float>(std::clamp(dt, 0.0, loop.maxStep)));
    loop.frames += 1;
    loop.workMs += emscripten_get_now() - now;
}

}  // namespace

void runPageLoop(std::function<void(float dt)> frame, double maxStep) {
    Loop& loop = theLoop();
    loop.frame = std::move(frame);
    loop.maxStep = maxStep;
    // 0 frames a second: the browser's animation callback sets the pace. Not simulating an
    // infinite loop lets main return; the game's objects live on in static storage.
    emscripten_set_main_loop(oneFrame, 0, false);
}

}  // namespace rt::web

extern "C" EMSCRIPTEN_KEEPALIVE double doors_frames_run() {
    return rt::web::theLoop().frames;
}

extern "C" EMSCRIPTEN_KEEPALIVE double doors_frame_work_ms() {
    return rt::web::theLoop().workMs;
}

/*
 * Runs the game frame by frame and draws only when something calls for it. run paces the frames;
 * each one drains the events, steps the game and refreshes the picture, then frame presents it if
 * it changed or dirty_ is set, among other causes. frame also reports whether all was still, and
 * after enough still frames in a row run waits for an event instead of pacing. dirty_ carries a
 * needed redraw over to the next frame that can draw.
 */
#include "platform/sdl/frame_loop.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/services/local_ad_service.h"

namespace rt::sdl {

namespace {

/// Sleeps until an event arrives or `ms` milliseconds pass. SDL's own wait blocks in the window
/// system where there is one (X11, Wayland); on drivers without (offscreen, dummy) it wakes every
/// millisecond to look, which costs a few per cent of a core, so there the loop looks every 10.
void waitForEvent(int ms) {
    // Worked out once, at the first wait, so the video driver has to be running by then.
    static const bool windowSystemWait = [] {
        const char* d = SDL_GetCurrentVideoDriver();
        return !d || (SDL_strcmp(d, "offscreen") != 0 && SDL_strcmp(d, "dummy") != 0);
    }();
    if (windowSystemWait) {
        // With a null event SDL leaves what arrived in the queue, where the next stepAndBuild
        // picks it up.
        SDL_WaitEventTimeout(nullptr, ms);
        return;
    }
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms);
    for (;;) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) return;
        // Sleeps 10 ms at most and no longer than what is left: a wait of 24 goes 10, 10, 4. The
        // check above has returned once now reaches end, so the unsigned subtraction cannot wrap.
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(10, end - now)));
    }
}

}  // namespace

FrameLoop::FrameLoop(FrameLoopParts parts) : p_(std::move(parts)) {
    if (p_.window.vsync()) pacer_.followDisplay(p_.window.refreshRate());
}

void FrameLoop::handle(const SDL_Event& e) {
    if (p_.onEvent) p_.onEvent(e);
    const InputAction a = input_.translate(e, p_.window.letterbox());
    switch (a.kind) {
        case InputAction::PointerDown:
            // Whoever takes the press owns the pointer until it is released, so the engine gets no
            // moves or release for a press the overlay took.
            if (p_.ads && picture_.overlay().takesPress(a.canvas, *p_.ads)) {
                pointerOwner_ = Owner::Overlay;
            } else {
                pointerOwner_ = Owner::Engine;
                p_.engine.pointerDown(a.canvas);
            }
            break;
        case InputAction::PointerMove:
            if (pointerOwner_ == Owner::Engine) p_.engine.pointerMove(a.canvas);
            break;
        case InputAction::PointerUp:
            if (pointerOwner_ == Owner::Engine) p_.engine.pointerUp(a.canvas);
            pointerOwner_ = Owner::None;
            break;
        case InputAction::Back:
            // An ad on screen takes Back first; the game's own handler gets it only when none is
            // showing.
            if (p_.ads && p_.ads->showing())
                p_.ads->close();
            else if (p_.back)
                p_.back();
            break;
        case InputAction::ToggleFullscreen:
            p_.window.toggleFullscreen();
            break;
        case InputAction::TexturesLost:
            p_.renderer.dropTextures();
            // The list itself may be unchanged, so without this flag frame could skip the redraw.
            dirty_ = true;
            break;
        case InputAction::TargetsLost:
            p_.renderer.forgetLayer();
            dirty_ = true;
            break;
        case InputAction::Redraw:
            dirty_ = true;
            break;
        case InputAction::Quit:
            quit_ = true;
            break;
        case InputAction::None:
            break;
    }
}

FrameLoop::Built FrameLoop::stepAndBuild(float dt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Done for every event, even one that translates to no action, and before handling it.
        p_.engine.markChanged();
        handle(e);
    }
    if (p_.step) p_.step(dt);
    // Events and the game step have already run, so a hidden window stops only the picture from
    // being refreshed.
    if (!p_.window.showing()) return {};
    return {.showing = true, .changed = picture_.refresh()};
}

void FrameLoop::advance(float dt) {
    // Nothing is drawn here: the next frame draws what changed in between.
    if (stepAndBuild(dt).changed) dirty_ = true;
}

bool FrameLoop::frame(float dt) {
    // A minimised window draws nothing and rests; it is drawn afresh when it comes back.
    const Built built = stepAndBuild(dt);
    if (!built.showing) {
        dirty_ = true;
        return !quit_;
    }

    const Letterbox box = p_.window.letterbox();
    // The box is compared as well because a resized window needs a new drawing even when the
    // canvas content is the same.
    const bool draw = dirty_ || built.changed || !(box == lastBox_) || p_.renderer.settling();
    if (draw) {
        p_.renderer.draw(picture_.list(), box);
        p_.window.present();
        lastBox_ = box;
        dirty_ = false;
        ++drawn_;
        if (onPresent) onPresent();
    }
    // A frame counts as still only if it drew nothing and no sequence, press, motion, settling
    // renderer or ad is pending.
    return !draw && !quit_ && p_.engine.liveSequences() == 0 && !p_.engine.pointerIsDown() &&
           !input_.down() && !picture_.moving() && !p_.renderer.settling() &&
           !(p_.ads && p_.ads->showing());
}

void FrameLoop::run() {
    int still = 0;
    while (!quit_) {
        const float dt = static_cast<float>(pacer_.beginFrame());
        const auto begun = FramePacer::Clock::now();
        // One frame that is not still starts the count again. Waiting does not reset it, so a
        // further still frame goes straight back to waiting.
        still = frame(dt) ? still + 1 : 0;
        if (onFrame)
            onFrame(std::chrono::duration<double>(FramePacer::Clock::now() - begun).count());
        // Leaves before the wait or sleep below, so quitting is not held up by either.
        if (quit_) break;
        if (still >= kStillFramesToRest) {
            waitForEvent(kHeartbeatMs);
            pacer_.restart();
        } else {
            pacer_.sleepUntilNext();
        }
    }
}

}  // namespace rt::sdl

/*
 * Keeps the reasons for being away as bits in reasons_, which handle sets and clears through away
 * and back. The sound callback runs only when the set stops being empty or becomes empty again, so
 * overlapping reasons cause one hold and one release.
 */
#include "platform/sdl/app_lifecycle.h"

namespace rt::sdl {

void AppLifecycle::away(Reason why, bool pause) {
    if (pause && a_.pauseGame) a_.pauseGame();
    // Read before the bit is set; afterwards soundHeld would be true in every case.
    const bool wasHeld = soundHeld();
    reasons_ |= why;
    if (!wasHeld && a_.holdSound) a_.holdSound(true);
}

void AppLifecycle::back(Reason why) {
    // A return that had no matching away, such as SHOWN on a window never minimised, must not
    // release the sound.
    if (!(reasons_ & why)) return;
    // With Background and Minimised both set (5), clearing Background leaves 4 and the sound stays
    // held.
    reasons_ &= ~static_cast<unsigned>(why);
    if (!soundHeld() && a_.holdSound) a_.holdSound(false);
}

void AppLifecycle::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            away(Background, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            back(Background);
            break;
        case SDL_APP_LOWMEMORY:
            if (a_.lowMemory) a_.lowMemory();
            break;
        case SDL_APP_TERMINATING:
            if (a_.terminate) a_.terminate();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (a_.pauseWhenUnfocused) away(Unfocused, true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    back(Unfocused);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    away(Minimised, false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    back(Minimised);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace rt::sdl

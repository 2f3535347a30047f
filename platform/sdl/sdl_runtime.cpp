#include "platform/sdl/sdl_runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/sdl/sdl_audio.h"

namespace rt::sdl {

SdlRuntime::SdlRuntime(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // One pointer: SDL's mouse events, which it also makes from the first finger on a touch
    // screen. The mouse must not make touch events in turn (see pointer_input.h).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The game draws nothing while it rests; a screen saver may come on as for any window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    video_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image: ") + IMG_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
}

SdlRuntime::~SdlRuntime() {
    if (ttf_) TTF_Quit();
    IMG_Quit();
    // A sound device still opening on its thread would be shut down under it; the process is
    // exiting, and the system closes the window and the device.
    if (video_ && !abandonedSoundDeviceOpening()) SDL_Quit();
}

std::string SdlRuntime::videoDriver() const {
    const char* d = video_ ? SDL_GetCurrentVideoDriver() : nullptr;
    return d ? d : "";
}

}  // namespace rt::sdl

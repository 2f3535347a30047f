#include "platform/web/page.h"

#include <SDL.h>
#include <emscripten.h>

namespace rt::web {

bool storageKept() {
    return EM_ASM_INT({ return Module.doorsStorage && Module.doorsStorage.ok ? 1 : 0; }) != 0;
}

void firstFrameShown() {
    EM_ASM({
        if (Module.doorsFirstFrame) Module.doorsFirstFrame();
    });
}

}  // namespace rt::web

extern "C" EMSCRIPTEN_KEEPALIVE void doors_back() {
    // Queued like a key press, so the frame loop handles it where it handles Escape (an open
    // advertisement closes first).
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
}

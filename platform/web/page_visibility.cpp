/*
 * Turns the page's away and back calls into SDL app events, handed directly to one stored handler
 * without passing through SDL's event queue.
 */
#include "platform/web/page_visibility.h"

#include <emscripten.h>

// In platform/web/page_visibility.js.
extern "C" void doors_watch_page_visibility();
extern "C" void doors_suspend_audio_context(int held);

namespace rt::web {

namespace {

std::function<void(const SDL_Event&)>& handler() {
    static std::function<void(const SDL_Event&)> handle;
    return handle;
}

}  // namespace

void followPageVisibility(std::function<void(const SDL_Event&)> handle) {
    static bool watching = false;
    handler() = std::move(handle);
    if (watching) return;
    watching = true;
    // The handler is stored before watching starts, so a page reported away during this call
    // already reaches it.
    doors_watch_page_visibility();
}

void holdPageSound(bool held) {
    doors_suspend_audio_context(held ? 1 : 0);
}

}  // namespace rt::web

extern "C" EMSCRIPTEN_KEEPALIVE void doors_page_away(int away) {
    const auto& handle = rt::web::handler();
    // Without a handler the change is dropped, since an empty std::function must not be called.
    if (!handle) return;
    SDL_Event e{};
    e.type = away ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    e.common.timestamp = SDL_GetTicks();
    handle(e);
}

#pragma once
// The page going out of the player's sight and coming back, as a phone app's background and
// foreground. A page is out of sight when the player switches to another tab or app or locks the
// phone (the page is hidden), and when it is put away or closed (pagehide); it is back when it is
// visible again.
//
// The browser gives a hidden page no animation frames, so nothing waits for the frame loop:
// the moment the page says it is hidden, the handler gets SDL_APP_WILLENTERBACKGROUND, and the
// moment it is visible again, SDL_APP_DIDENTERFOREGROUND, once each way. A page that is already
// hidden when the game starts is away from the start. Once the game has acted on going away, the
// data folder is written back to IndexedDB (storage.js).

#include <SDL.h>

#include <functional>

namespace rt::web {

/// Hands the page's going away and coming back to `handle` from now on (one handler: a later
/// call replaces it). What `handle` uses must live as long as the page.
void followPageVisibility(std::function<void(const SDL_Event&)> handle);

/// Stops the page's sound output while `held` (its audio context is suspended, so the browser
/// plays nothing and spends nothing on it), and lets it go on again once the page has played
/// before. Sound the browser has not yet allowed (no touch so far) stays waiting for the touch.
void holdPageSound(bool held);

}  // namespace rt::web

/// Called by the page: 1 when it goes out of sight, 0 when it is back.
extern "C" void doors_page_away(int away);

/*
 * Keeps the window's place between runs in five preferences. open() takes the stored rectangle,
 * the requested size or the default, fits it to a display and applies it; note() follows moves and
 * resizes, and save() writes the outcome. They share windowed_, the last known rectangle outside
 * fullscreen, so that quitting in fullscreen still stores a normal window's place.
 */
#include "app/desktop/window_place.h"

#include <algorithm>

#include "platform/store/pref_store.h"

namespace app {

namespace {

constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kW = "WindowWidth";
constexpr const char* kH = "WindowHeight";
constexpr const char* kFull = "WindowFullscreen";

bool fullscreenNow(SDL_Window* window) {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowRect current(SDL_Window* window) {
    WindowRect r;
    SDL_GetWindowPosition(window, &r.x, &r.y);
    SDL_GetWindowSize(window, &r.w, &r.h);
    return r;
}

/// The display that holds the centre of `r`, else the one the window is on now.
int displayFor(const WindowRect& r, SDL_Window* window) {
    const SDL_Point centre{r.x + r.w / 2, r.y + r.h / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return i;
    }
    // SDL gives a negative index on failure; display 0 then stands in.
    return std::max(0, SDL_GetWindowDisplayIndex(window));
}

}  // namespace

WindowRect WindowPlace::choose(const WindowRect* stored, const WindowRect& usable, int wantW,
                               int wantH) {
    WindowRect r;
    if (stored) {
        r = *stored;
    } else {
        r.w = wantW > 0 ? wantW : 540;
        r.h = wantH > 0 ? wantH : 960;
    }
    // Fit the usable area below a title bar; a new window keeps 9:16 as it shrinks.
    const int roomW = std::max(kMinWidth, usable.w);
    const int roomH = std::max(kMinHeight, usable.h - kTitleBar);
    if (r.w > roomW || r.h > roomH) {
        // One scale for both sides keeps the shape: 540x960 in a room 720 high and wide enough
        // scales by 0.75 to 405x720.
        const double scale = std::min(double(roomW) / r.w, double(roomH) / r.h);
        r.w = static_cast<int>(r.w * scale);
        r.h = static_cast<int>(r.h * scale);
    }
    // Applied after scaling, which may have gone below the minimum.
    r.w = std::max(r.w, kMinWidth);
    r.h = std::max(r.h, kMinHeight);
    if (!stored) {
        r.x = usable.x + (usable.w - r.w) / 2;
        r.y = usable.y + kTitleBar + (usable.h - kTitleBar - r.h) / 2;
    }
    // Onto the usable area, title bar included, when the displays have changed since.
    r.x = std::clamp(r.x, usable.x, std::max(usable.x, usable.x + usable.w - r.w));
    // std::clamp needs its upper bound no lower than its lower one; the inner max ensures that
    // when the window is taller than the area, and its top edge then wins.
    r.y = std::clamp(r.y, usable.y + kTitleBar,
                     std::max(usable.y + kTitleBar, usable.y + usable.h - r.h));
    return r;
}

void WindowPlace::open(SDL_Window* window, const rt::PrefStore& prefs, int wantW, int wantH) {
    // A size asked for in full sets the stored place aside, and the window is centred instead.
    const bool asked = wantW > 0 && wantH > 0;
    const bool kept = prefs.has(kX) && prefs.has(kY) && prefs.has(kW) && prefs.has(kH);
    const WindowRect stored{prefs.getInt(kX, 0), prefs.getInt(kY, 0), prefs.getInt(kW, 0),
                            prefs.getInt(kH, 0)};
    // The display the window was left on, while it is there; the usable part of it.
    SDL_Rect bounds{0, 0, 0, 0};
    const int display = kept && !asked ? displayFor(stored, window)
                                       : std::max(0, SDL_GetWindowDisplayIndex(window));
    // The whole display serves when its usable part cannot be read.
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) SDL_GetDisplayBounds(display, &bounds);
    windowed_ = choose(kept && !asked ? &stored : nullptr, {bounds.x, bounds.y, bounds.w, bounds.h},
                       wantW, wantH);
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    SDL_SetWindowSize(window, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    // Comes after the windowed size and position are set, so that fullscreen has a normal place to
    // return to.
    if (prefs.getInt(kFull, 0) == 1) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowPlace::note(const SDL_Event& e, SDL_Window* window) {
    // Recording an event in fullscreen would replace the windowed rectangle with the display's
    // own.
    if (e.type != SDL_WINDOWEVENT || fullscreenNow(window)) return;
    if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        windowed_ = current(window);
}

void WindowPlace::save(SDL_Window* window, rt::PrefStore& prefs) const {
    const WindowRect r = fullscreenNow(window) ? windowed_ : current(window);
    prefs.setInt(kX, r.x);
    prefs.setInt(kY, r.y);
    prefs.setInt(kW, r.w);
    prefs.setInt(kH, r.h);
    prefs.setInt(kFull, fullscreenNow(window) ? 1 : 0);
}

}  // namespace app

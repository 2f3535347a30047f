#pragma once
// WindowPlace: where the desktop window opens and how it is remembered. The first window fits
// the display's usable area (the screen without the task bar), keeps the canvas's 9:16 and
// leaves room for the title bar; it cannot be made smaller than a quarter of the canvas. The
// window's size, place and full screen are kept in the store when the game ends (keys
// "WindowX", "WindowY", "WindowWidth", "WindowHeight", "WindowFullscreen") and given back to the
// next window, moved onto the usable area if the displays have changed since.

#include <SDL.h>

namespace rt {
class PrefStore;
}

namespace app {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class WindowPlace {
  public:
    static constexpr int kMinWidth = 270, kMinHeight = 480;
    /// Height kept free above the window for the title bar the window system adds.
    static constexpr int kTitleBar = 40;

    /// The place for the window in the `usable` area: `stored` when there is one, else `wantW` x
    /// `wantH` centred (0 x 0: 540 x 960); fitted to the area either way.
    static WindowRect choose(const WindowRect* stored, const WindowRect& usable, int wantW,
                             int wantH);

    /// Puts `window` on its display where choose() says, with its minimum size and full screen
    /// as stored. A size asked for on the command line (`wantW` x `wantH`, not 0) wins over the
    /// stored one.
    void open(SDL_Window* window, const rt::PrefStore& prefs, int wantW, int wantH);
    /// Follows the window's moves and resizes while it is not full screen.
    void note(const SDL_Event& e, SDL_Window* window);
    /// Writes the last windowed place and the full-screen state.
    void save(SDL_Window* window, rt::PrefStore& prefs) const;

  private:
    WindowRect windowed_;
};

}  // namespace app

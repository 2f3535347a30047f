#pragma once
// AdOverlay: how the house-ad service looks on the desktop. While the banner is on screen, a
// strip of the standard banner shape across the bottom of the canvas; while an advertisement
// shows, a full-screen card over the game with a close control, and for a rewarded video the
// seconds left until the reward. Like a real advertisement, both take the taps that land on
// them: a tap on the close control ends the card, the game under them gets none.

#include <string>

#include "platform/sdl/draw_list.h"

namespace rt {
class LocalAdService;
}

namespace rt::sdl {

class AdOverlay {
  public:
    /// The banner strip: the full canvas width, 320 x 50 in shape, at the bottom.
    static CanvasRect bannerArea();
    /// The card's close control.
    static CanvasRect closeControl();

    /// Appends the overlay for what the service shows now. The list points into this object:
    /// draw it before calling addTo again.
    void addTo(DrawList& out, const LocalAdService& ads);
    /// Whether a pointer going down at `canvas` lands on the overlay; on the close control it
    /// ends the card. Taps that it takes never reach the game.
    bool takesPress(Vec2 canvas, LocalAdService& ads);

  private:
    std::string title_;
    std::string countdown_;
};

}  // namespace rt::sdl

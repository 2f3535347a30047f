#pragma once
// AdOverlay: how the house-ad service looks on the desktop. While the banner is on screen, a
// strip of the standard banner shape across the bottom of the canvas; while an advertisement
// shows, a full-screen card over a dark shade with a close control, and for a rewarded video the
// seconds left until the reward. Like a real advertisement, both take the taps that land on
// them: a tap on the close control ends the card, the game under them gets none.
//
// The banner and the card are the content templates "Ads/Banner" and "Ads/Card", loaded when
// first needed and copied into this overlay, outside the scene: no behaviour and no name
// look-up of the game ever sees them. They are drawn with the scene's own drawing rules, still
// (an animator shows its state's pose but does not move). The card is drawn on the canvas
// centre and the banner with its centre on bannerArea()'s. Nodes of the card that the overlay
// fills or reads, found by name anywhere under the card's root:
//   "Kind"      (text label) "Advertisement" or "Rewarded video";
//   "Countdown" (text label) empty for an interstitial; for a rewarded video "Reward in N s"
//               while the countdown runs, then "Reward earned";
//   "Close"     its rectangle is the close control.
// A template that is missing, or a card that lacks one of those, is logged once and drawn as a
// plain stand-in of the same shape instead.

#include <memory>
#include <string>

#include "platform/core/observer.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/draw_list_builder.h"

namespace rt {
class Engine;
class LocalAdService;
class Node;
}  // namespace rt

namespace rt::sdl {

class AdOverlay {
  public:
    /// Templates come from the engine's content store; problems go to the engine's log.
    explicit AdOverlay(const Engine& engine);
    ~AdOverlay();

    /// The banner strip: the full canvas width, 320 x 50 in shape, at the bottom.
    static CanvasRect bannerArea();
    /// The card's close control: the "Close" node of the card template, or the stand-in's.
    CanvasRect closeControl();

    /// Appends the overlay for what the service shows now. The list points into this object:
    /// draw it before calling addTo again.
    void addTo(DrawList& out, const LocalAdService& ads);
    /// Whether a pointer going down at `canvas` lands on the overlay; on the close control it
    /// ends the card. Taps that it takes never reach the game.
    bool takesPress(Vec2 canvas, LocalAdService& ads);

  private:
    /// A template copied out of the content store; null root after a failed load.
    struct Copy {
        bool tried = false;
        std::unique_ptr<Node> root;
        std::string language;  // the language its keyed labels were filled in with
    };
    /// Fills in the copy's keyed labels again when the player has switched language since.
    void showLanguage(Copy& copy);
    Node* banner();
    Node* card();
    std::unique_ptr<Node> load(const std::string& path, Vec2 centre);
    void addPlainBanner(DrawList& out);
    void addPlainCard(DrawList& out, bool rewarded);

    const Engine& engine_;
    AnimatorPoses poses_;
    DrawListBuilder builder_{poses_};
    Copy banner_, card_;
    Ref<Node> kind_, countdown_, close_;  // inside card_
    std::string title_, pitch_;           // the stand-in banner's and card's texts
    std::string countdownText_;
};

}  // namespace rt::sdl

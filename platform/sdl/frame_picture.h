#pragma once
// FramePicture: the draw list a window frame shows (the scene, then the advertising overlay),
// built again only when something it shows may have changed since the last build:
//   - the engine counted a change (Engine::changes: something ran that may write to nodes),
//   - the last build had an animator pose or a paged view in motion (they move with time alone),
//   - or the advertising service shows something else (the banner came or went, a card
//     opened, closed or counted down).
// Otherwise the last list is kept, so a still scene costs no walk of its tree and no hash. The
// kept list points into the nodes, which is safe exactly because nothing has changed them.
// The frame loop and the scene benchmark both go through this one decision.

#include <cstdint>

#include "platform/sdl/ad_overlay.h"
#include "platform/sdl/animator_poses.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/draw_list_builder.h"
#include "platform/services/local_ad_service.h"

namespace rt {
class Engine;
}

namespace rt::sdl {

class FramePicture {
  public:
    /// `ads` may be null: no overlay.
    FramePicture(const Engine& engine, const LocalAdService* ads);

    /// Brings the list up to date. True when it was built again and differs from the last
    /// list (or is the first); false when the picture is the one shown before.
    bool refresh();
    const DrawList& list() const { return list_; }
    /// How many times the list was built.
    std::uint64_t builds() const { return builds_; }
    /// Whether the last build showed something that moves with time alone.
    bool moving() const { return poses_.anyMoving() || builder_.pagesEasing(); }
    AdOverlay& overlay() { return overlay_; }

  private:
    /// What the overlay shows, to tell when it has to be built again.
    struct AdLook {
        bool banner = false;
        bool card = false;
        AdFormat format = AdFormat::Interstitial;
        double secondsUntilReward = 0;
        bool operator==(const AdLook&) const = default;
    };
    AdLook adLook() const;

    const Engine& engine_;
    const LocalAdService* ads_;
    AnimatorPoses poses_;
    DrawListBuilder builder_{poses_};
    AdOverlay overlay_;
    DrawList list_;
    bool built_ = false;
    std::uint64_t builtChanges_ = 0;
    AdLook builtAds_;
    std::uint64_t hash_ = 0;
    std::uint64_t builds_ = 0;
};

}  // namespace rt::sdl

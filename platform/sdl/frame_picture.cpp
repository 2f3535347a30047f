/*
 * Decides whether the draw list must be rebuilt and whether the result is a new picture. refresh
 * compares the engine's change count and the ad look with those of the last build; a rebuild fills
 * the list from the nodes, adds the overlay, then hashes it.
 */
#include "platform/sdl/frame_picture.h"

#include "platform/core/engine.h"
#include "platform/services/local_ad_service.h"

namespace rt::sdl {

FramePicture::FramePicture(const Engine& engine, const LocalAdService* ads)
    : engine_(engine), ads_(ads), overlay_(engine) {}

FramePicture::AdLook FramePicture::adLook() const {
    AdLook look;
    if (!ads_) return look;
    look.banner = ads_->isBannerShown();
    if (const auto showing = ads_->showing()) {
        look.card = true;
        look.format = showing->format;
        look.secondsUntilReward = showing->secondsUntilReward;
    }
    return look;
}

bool FramePicture::refresh() {
    const AdLook ads = adLook();
    if (built_ && builtChanges_ == engine_.changes() && !moving() && ads == builtAds_) return false;
    const bool first = !built_;
    built_ = true;
    builtChanges_ = engine_.changes();
    builtAds_ = ads;
    ++builds_;

    list_.clear();
    poses_.beginFrame(engine_.time());
    builder_.build(engine_, list_);
    poses_.endFrame();
    if (ads_) overlay_.addTo(list_, *ads_);

    const std::uint64_t was = hash_;
    hash_ = list_.hash();
    // A rebuild that gives the same hash counts as unchanged.
    return first || hash_ != was;
}

}  // namespace rt::sdl

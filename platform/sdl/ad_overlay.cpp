#include "platform/sdl/ad_overlay.h"

#include <cmath>

#include "platform/services/local_ad_service.h"

namespace rt::sdl {

namespace {

constexpr float kBannerHeight = kCanvasWidth * 50 / 320;
const Vec2 kCardSize{900, 1300};
const Vec2 kCloseSize{120, 120};

bool inside(const CanvasRect& r, Vec2 p) {
    return std::abs(p.x - r.centre.x) <= r.size.x / 2 && std::abs(p.y - r.centre.y) <= r.size.y / 2;
}

DrawItem box(Vec2 centre, Vec2 size, Color color, float corner = 0) {
    DrawItem d;
    d.kind = DrawKind::Picture;
    d.centre = centre;
    d.size = size;
    d.color = color;
    d.corner = corner;
    return d;
}

DrawItem text(Vec2 centre, Vec2 size, std::string_view s, float fontSize, Color color) {
    DrawItem d;
    d.kind = DrawKind::Text;
    d.centre = centre;
    d.size = size;
    d.text = s;
    d.fontSize = fontSize;
    d.color = color;
    return d;
}

}  // namespace

CanvasRect AdOverlay::bannerArea() {
    return {{0, -kCanvasHeight / 2 + kBannerHeight / 2}, {kCanvasWidth, kBannerHeight}};
}

CanvasRect AdOverlay::closeControl() {
    return {{kCardSize.x / 2 - kCloseSize.x / 2 - 30, kCardSize.y / 2 - kCloseSize.y / 2 - 30},
            kCloseSize};
}

void AdOverlay::addTo(DrawList& out, const LocalAdService& ads) {
    const Color ink{0.29f, 0.2f, 0.16f, 1};
    if (ads.isBannerShown()) {
        const CanvasRect b = bannerArea();
        out.items.push_back(box(b.centre, b.size, {0.16f, 0.16f, 0.18f, 1}));
        out.items.push_back(
            text(b.centre, b.size, "House ad · Forty-Two Doors", 44, {1, 1, 1, 0.9f}));
    }
    const auto showing = ads.showing();
    if (!showing) return;
    const bool rewarded = showing->format == AdFormat::Rewarded;
    out.items.push_back(box({0, 0}, {kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.8f}));
    out.items.push_back(box({0, 0}, kCardSize, {1, 0.96f, 0.9f, 1}, 48));
    title_ = rewarded ? "Rewarded video" : "Advertisement";
    out.items.push_back(text({0, 360}, {760, 120}, title_, 80, ink));
    out.items.push_back(text({0, 60}, {760, 300}, "Forty-Two Doors\nhouse advertisement", 56,
                             {ink.r, ink.g, ink.b, 0.7f}));
    if (rewarded) {
        const double left = showing->secondsUntilReward;
        countdown_ = left > 0
                         ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                         : "Reward earned";
        out.items.push_back(text({0, -320}, {760, 100}, countdown_, 64, ink));
    }
    const CanvasRect c = closeControl();
    out.items.push_back(box(c.centre, c.size, ink, c.size.x / 2));
    out.items.push_back(text(c.centre, c.size, "\u2715", 64, {1, 1, 1, 1}));
}

bool AdOverlay::takesPress(Vec2 canvas, LocalAdService& ads) {
    if (ads.showing()) {
        if (inside(closeControl(), canvas)) ads.close();
        return true;
    }
    return ads.isBannerShown() && inside(bannerArea(), canvas);
}

}  // namespace rt::sdl

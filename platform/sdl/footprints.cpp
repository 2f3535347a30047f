#include "platform/sdl/footprints.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

// Pixels beyond the box's exact edges that drawing may still touch: edges rounded outwards,
// smoothed edges, and the bounding box SDL makes for a turned copy.
constexpr float kMargin = 3;

}  // namespace

SDL_Rect clipArea(int clip, const DrawList& list, const Letterbox& box) {
    PixelRect c = box.canvasRect();
    float l = c.x, t = c.y, r = c.x + c.w, b = c.y + c.h;
    if (clip >= 0 && clip < static_cast<int>(list.clips.size())) {
        const CanvasRect& area = list.clips[clip];
        Vec2 tl = box.toPixels({area.centre.x - area.size.x / 2, area.centre.y + area.size.y / 2});
        Vec2 br = box.toPixels({area.centre.x + area.size.x / 2, area.centre.y - area.size.y / 2});
        l = std::max(l, tl.x);
        t = std::max(t, tl.y);
        r = std::min(r, br.x);
        b = std::min(b, br.y);
    }
    SDL_Rect rect{static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)), 0, 0};
    rect.w = std::max(0, static_cast<int>(std::lround(r)) - rect.x);
    rect.h = std::max(0, static_cast<int>(std::lround(b)) - rect.y);
    return rect;
}

SDL_Rect boxFootprint(SDL_FPoint centre, float w, float h, bool turned, const SDL_Rect& clip) {
    w = std::abs(w);
    h = std::abs(h);
    // A turned box stays inside the circle through its corners.
    const float halfW = (turned ? std::hypot(w, h) : w) / 2 + kMargin;
    const float halfH = (turned ? std::hypot(w, h) : h) / 2 + kMargin;
    if (!std::isfinite(halfW) || !std::isfinite(halfH) || !std::isfinite(centre.x) ||
        !std::isfinite(centre.y))
        return clip;
    const float l = std::max(std::floor(centre.x - halfW), static_cast<float>(clip.x));
    const float t = std::max(std::floor(centre.y - halfH), static_cast<float>(clip.y));
    const float r = std::min(std::ceil(centre.x + halfW), static_cast<float>(clip.x + clip.w));
    const float b = std::min(std::ceil(centre.y + halfH), static_cast<float>(clip.y + clip.h));
    if (r <= l || b <= t) return {clip.x, clip.y, 0, 0};
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
            static_cast<int>(b - t)};
}

SDL_Rect pictureFootprint(const DrawItem& d, const Letterbox& box, const SDL_Rect& clip) {
    // A picture that keeps its proportions is fitted inside its box, so the box holds it.
    const Vec2 c = box.toPixels(d.centre);
    return boxFootprint({c.x, c.y}, d.size.x * box.scale() * d.animScale.x,
                        d.size.y * box.scale() * d.animScale.y, std::fmod(d.rotation, 360.0f) != 0,
                        clip);
}

}  // namespace rt::sdl

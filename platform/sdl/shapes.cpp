/*
 * Draws a white rounded rectangle into a new surface, with the shape held in the alpha channel
 * alone; the caller owns the surface, and gets null for an empty size or a failed allocation.
 */
#include "platform/sdl/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt::sdl {

SDL_Surface* roundedRectSurface(int w, int h, float radius) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < w; ++x) {
            // Distance of the pixel centre outside the rounded outline, in pixels.
            const float px = x + 0.5f, py = y + 0.5f;
            const float dx = std::max({r - px, px - (w - r), 0.0f});
            const float dy = std::max({r - py, py - (h - r), 0.0f});
            float coverage = 1;
            // Only corner pixels have both distances above zero. With radius 8 in a 20 by 20
            // surface, pixel (2, 2) has dx and dy 5.5, so coverage is 8 - 7.78 + 0.5 = 0.72 and
            // alpha 184.
            if (dx > 0 && dy > 0) coverage = std::clamp(r - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            const auto a = static_cast<std::uint32_t>(std::lround(coverage * 255));
            row[x] = (a << 24) | 0x00ffffffu;
        }
    }
    return s;
}

}  // namespace rt::sdl

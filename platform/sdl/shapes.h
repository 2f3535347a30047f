#pragma once
// Plain shapes rasterised in software: the white rounded rectangle that a picture without a
// sprite is drawn with (tinted by its colour), with smooth edges.

#include <SDL.h>

namespace rt::sdl {

/// A white w x h rectangle with corners rounded to `radius` pixels (clamped to half the shorter
/// side), anti-aliased, in ARGB8888; null when w or h is not positive.
SDL_Surface* roundedRectSurface(int w, int h, float radius);

}  // namespace rt::sdl

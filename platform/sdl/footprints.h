#pragma once
// Footprints: the output pixels a draw list's item may touch, as a rectangle that holds them
// all (a little larger than the item, never smaller), and the area it is clipped to. The still
// layer (still_layer.h) uses them to tell whether an item may be drawn out of its order.

#include <SDL.h>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/letterbox.h"

namespace rt::sdl {

/// The output pixels an item with clip index `clip` is clipped to: the canvas, and the clip's
/// area when there is one.
SDL_Rect clipArea(int clip, const DrawList& list, const Letterbox& box);

/// The pixels a box drawn `w` x `h` pixels about `centre` may touch within `clip`, upright or
/// turned by any angle.
SDL_Rect boxFootprint(SDL_FPoint centre, float w, float h, bool turned, const SDL_Rect& clip);

/// The pixels a picture item may touch within `clip` (a picture is never drawn beyond its box).
SDL_Rect pictureFootprint(const DrawItem& d, const Letterbox& box, const SDL_Rect& clip);

}  // namespace rt::sdl

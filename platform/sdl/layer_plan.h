#pragma once
// LayerPlan: which items of a frame the still layer shows (still_layer.h) and which are drawn
// over its copy. The layer shows the items before `covers` but the `lifted` ones, as they were
// drawn in earlier frames; every other item is drawn over it in the list's order.
//
// Two shapes of layer:
//   - the bottom of the list, up to the first item that differs from the last frame's (a
//     control moving over a still room);
//   - the whole list but the items that differ, when none of those touches a pixel of a still
//     item drawn after it (a square pulsing in a corner under the room's panels). Drawing such
//     an item after the others gives the same pixels as drawing it in its place, since nothing
//     after it in the list overlaps it.
// A layer that is still right for the new list is kept (and grown at the top); otherwise the
// plan is for a new one.

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/kept_draw_list.h"
#include "platform/sdl/letterbox.h"

namespace rt::sdl {

struct LayerPlan {
    bool keep = false;                // the layer as it is stays; else it is drawn anew
    std::size_t covers = 0;           // the layer shows the items before this one...
    std::vector<std::size_t> lifted;  // ...but these (in order), which are drawn over it
};

/// What the renderer knows when a frame begins.
struct LayerSituation {
    const KeptDrawList& kept;              // the last frame's list
    const std::vector<SDL_Rect>& touched;  // the pixels each of its items may have touched
    bool touchedHere;                      // whether those were drawn for this frame's letterbox
    std::size_t covers;                    // what the layer shows now (0: nothing)
    const std::vector<std::size_t>& lifted;
};

LayerPlan planLayer(const DrawList& list, const Letterbox& box, const LayerSituation& now);

}  // namespace rt::sdl

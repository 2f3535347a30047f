#pragma once
// DrawList: what one frame shows, as a flat list in drawing order, in canvas units. The scene
// walk (draw_list_builder.h) and the advertising overlay fill it; the renderer draws it. Its
// hash tells the frame loop whether the picture changed since the last frame drawn.
//
// Items point at texts and picture names owned by the nodes (or the overlay): a list is valid
// until the node tree changes, so it is built, hashed and drawn within one frame.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/parts.h"

namespace rt::sdl {

enum class DrawKind : std::uint8_t {
    Picture,  // a sprite, or a plain (possibly rounded) rectangle when `sprite` is empty
    Text,
};

/// An axis-aligned area in canvas units, for clipping.
struct CanvasRect {
    Vec2 centre;
    Vec2 size;
};

/// One box to draw: centred at `centre`, `size` before the animated scale, turned `rotation`
/// degrees counter-clockwise about its centre. Pictures and texts are rasterised for `size` (so a
/// pulsing picture keeps one texture) and drawn at `size * animScale`.
struct DrawItem {
    DrawKind kind = DrawKind::Picture;
    Vec2 centre;
    Vec2 size;
    Vec2 animScale{1, 1};
    float rotation = 0;
    bool flipX = false, flipY = false;  // mirrored by a negative scale
    Color color;                        // final colour and opacity
    int clip = -1;                      // index into DrawList::clips, -1 for the whole canvas

    // Pictures.
    std::string_view sprite;
    float corner = 0;  // rounded corner radius of a plain rectangle, canvas units
    FillMethod fillMethod = FillMethod::None;
    float fill = 1;
    bool fillFromEnd = false;
    bool keepAspect = false;  // drawn in the picture's own proportions, centred in `size`

    // Texts: laid out in `size`, wrapped at its width, centred vertically.
    std::string_view text;
    float fontSize = 0;  // canvas units
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

struct DrawList {
    std::vector<DrawItem> items;
    std::vector<CanvasRect> clips;

    void clear() {
        items.clear();
        clips.clear();
    }
    /// A hash of everything that decides the picture; equal lists hash equal.
    std::uint64_t hash() const;
};

}  // namespace rt::sdl

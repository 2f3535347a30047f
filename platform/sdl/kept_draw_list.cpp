/*
 * Copies a draw list together with its characters and compares later lists with that copy, item by
 * item. keep points the copied views at the copy's own buffer; sharedPrefix counts up through
 * sameAt, which compares an item's values and then the clipping area its index leads to.
 */
#include "platform/sdl/kept_draw_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rt::sdl {

namespace {

// Bit for bit (memcpy: the web build's standard library has no std::bit_cast).
bool same(float a, float b) {
    // 0.0 and -0.0 count as different here, and a NaN as equal to one with the same bits, the
    // reverse of ==.
    std::uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
bool same(Vec2 a, Vec2 b) {
    return same(a.x, b.x) && same(a.y, b.y);
}
bool same(Color a, Color b) {
    return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}

/// The area an item is clipped to; null for the whole canvas (as the renderer reads it).
const CanvasRect* clipOf(const std::vector<CanvasRect>& clips, int index) {
    return index >= 0 && index < static_cast<int>(clips.size()) ? &clips[index] : nullptr;
}

bool sameClip(const CanvasRect* a, const CanvasRect* b) {
    // Two nulls both mean the whole canvas and match; a null and a rectangle do not, even one as
    // large as the canvas.
    if (!a || !b) return a == b;
    return same(a->centre, b->centre) && same(a->size, b->size);
}

// The clip index is left out: sameAt compares the rectangles instead, as the same area may stand
// at another index in the new list.
bool sameItem(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && same(a.centre, b.centre) && same(a.size, b.size) &&
           same(a.animScale, b.animScale) && same(a.rotation, b.rotation) && a.flipX == b.flipX &&
           a.flipY == b.flipY && same(a.color, b.color) && a.sprite == b.sprite &&
           same(a.corner, b.corner) && a.fillMethod == b.fillMethod && same(a.fill, b.fill) &&
           a.fillFromEnd == b.fillFromEnd && a.keepAspect == b.keepAspect && a.text == b.text &&
           same(a.fontSize, b.fontSize) && a.align == b.align && a.bold == b.bold;
}

}  // namespace

void KeptDrawList::clear() {
    items_.clear();
    clips_.clear();
    chars_.clear();
}

void KeptDrawList::keep(const DrawList& list) {
    // The characters go into one buffer sized first, so the views into it stay valid.
    std::size_t total = 0;
    for (const DrawItem& d : list.items) total += d.sprite.size() + d.text.size();
    chars_.clear();
    chars_.reserve(total);
    items_ = list.items;
    for (DrawItem& d : items_) {
        for (std::string_view* s : {&d.sprite, &d.text}) {
            // If the first item has sprite "door" and text "Open", its views become bytes 0 to 3
            // and 4 to 7.
            const std::size_t at = chars_.size();
            chars_.append(*s);
            *s = std::string_view(chars_).substr(at, s->size());
        }
    }
    clips_ = list.clips;
}

bool KeptDrawList::sameAt(const DrawList& list, std::size_t i) const {
    return i < items_.size() && i < list.items.size() && sameItem(list.items[i], items_[i]) &&
           sameClip(clipOf(list.clips, list.items[i].clip), clipOf(clips_, items_[i].clip));
}

std::size_t KeptDrawList::sharedPrefix(const DrawList& list) const {
    std::size_t i = 0;
    while (sameAt(list, i)) ++i;
    return i;
}

}  // namespace rt::sdl

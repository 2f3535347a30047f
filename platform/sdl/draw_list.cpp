/*
 * Reduces a draw list to one 64-bit number by feeding its fields, in a fixed order, through a
 * running hash. Each helper turns its value into whole words, and word mixes them into the shared
 * state h_, so the order of the calls matters as much as the values.
 */
#include "platform/sdl/draw_list.h"

#include <cstring>

namespace rt::sdl {

namespace {

// Mixes the values one 64-bit word at a time (never whole structs, whose padding is undefined);
// texts go in eight bytes at a time. A frame hashes every item, so this is kept cheap.
class Hasher {
  public:
    void word(std::uint64_t w) {
        h_ = (h_ ^ w) * 0x100000001b3ull;
        // Multiplying carries changes only towards the higher bits; this shift brings them back
        // down to the low ones.
        h_ ^= h_ >> 29;
    }
    void f(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        word(bits);
    }
    void i(std::int64_t v) { word(static_cast<std::uint64_t>(v)); }
    void v2(Vec2 v) {
        std::uint32_t x, y;
        std::memcpy(&x, &v.x, sizeof x);
        std::memcpy(&y, &v.y, sizeof y);
        word(std::uint64_t(x) << 32 | y);
    }
    void s(std::string_view t) {
        // The length goes in first because the last word is padded with zeros: without it, "a" and
        // "a" followed by a zero byte would hash alike.
        i(static_cast<std::int64_t>(t.size()));
        std::size_t k = 0;
        for (; k + 8 <= t.size(); k += 8) {
            std::uint64_t w;
            std::memcpy(&w, t.data() + k, 8);
            word(w);
        }
        if (k < t.size()) {
            std::uint64_t w = 0;
            std::memcpy(&w, t.data() + k, t.size() - k);
            word(w);
        }
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t DrawList::hash() const {
    Hasher h;
    h.i(static_cast<std::int64_t>(items.size()));
    for (const DrawItem& d : items) {
        h.i(static_cast<int>(d.kind));
        h.v2(d.centre);
        h.v2(d.size);
        h.v2(d.animScale);
        h.f(d.rotation);
        // Packs two flags into one word: flipX alone gives 2, flipY alone 1, both 3.
        h.i(d.flipX * 2 + d.flipY);
        h.f(d.color.r);
        h.f(d.color.g);
        h.f(d.color.b);
        h.f(d.color.a);
        h.i(d.clip);
        // Only the fields of the item's own kind count. A new field that affects drawing has to be
        // added here, or a change to it alone leaves the hash as it was.
        if (d.kind == DrawKind::Picture) {
            h.s(d.sprite);
            h.f(d.corner);
            h.i(static_cast<int>(d.fillMethod));
            h.f(d.fill);
            h.i(d.fillFromEnd * 2 + d.keepAspect);
        } else {
            h.s(d.text);
            h.f(d.fontSize);
            h.i(static_cast<int>(d.align));
            h.i(d.bold);
        }
    }
    for (const CanvasRect& c : clips) {
        h.v2(c.centre);
        h.v2(c.size);
    }
    return h.value();
}

}  // namespace rt::sdl

#include "platform/sdl/draw_list.h"

namespace rt::sdl {

namespace {

// FNV-1a over the values one by one (never over whole structs, whose padding is undefined).
class Hasher {
  public:
    void bytes(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 1099511628211ull;
        }
    }
    void f(float v) { bytes(&v, sizeof v); }
    void i(std::int64_t v) { bytes(&v, sizeof v); }
    void v2(Vec2 v) {
        f(v.x);
        f(v.y);
    }
    void s(std::string_view t) {
        i(static_cast<std::int64_t>(t.size()));
        bytes(t.data(), t.size());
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
        h.i(d.flipX * 2 + d.flipY);
        h.f(d.color.r);
        h.f(d.color.g);
        h.f(d.color.b);
        h.f(d.color.a);
        h.i(d.clip);
        if (d.kind == DrawKind::Picture) {
            h.s(d.sprite);
            h.f(d.corner);
            h.i(static_cast<int>(d.fillMethod));
            h.f(d.fill);
            h.i(d.fillFromEnd);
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

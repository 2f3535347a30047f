#pragma once
// The canvas and the Play scene's fixed zones, in canvas units (origin at the centre, y up), as
// content/Map/README.md lists them, and the smallest touch target a finger hits reliably.

#include "platform/core/math.h"

namespace app {

struct Rect {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    bool contains(const Rect& r) const {
        return r.left >= left && r.right <= right && r.bottom >= bottom && r.top <= top;
    }
    bool overlaps(const Rect& r) const {
        return r.left < right && r.right > left && r.bottom < top && r.top > bottom;
    }
};

/// 44 dp on a phone 360 dp wide, in canvas units (1080 wide).
inline constexpr float kMinTouchTarget = 132;

inline constexpr Rect kCanvas{-540, -960, 540, 960};
inline constexpr Rect kTopBar{-540, 784, 540, 960};
inline constexpr Rect kClueCard{-505, 585, 505, 775};
inline constexpr Rect kBanner{-540, -960, 540, -790};

}  // namespace app

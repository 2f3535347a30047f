#pragma once
// Where the 1080 x 1920 canvas sits in a window. The canvas is scaled uniformly to fit the
// renderer's output and centred, leaving bars on the long sides. Output pixels and window
// points differ on high-density displays (a 540 x 960 window may have 1080 x 1920 pixels), so
// pointer positions, which SDL reports in window points, go through the point scale first.

#include "platform/core/math.h"

namespace rt::sdl {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
  public:
    Letterbox() : Letterbox(540, 960, 540, 960) {}
    /// The canvas fitted into an output of outputW x outputH pixels shown in a window of
    /// windowW x windowH points. Sizes of 0 or less count as 1.
    Letterbox(int outputW, int outputH, int windowW, int windowH);

    /// Output pixels per canvas unit.
    float scale() const { return scale_; }
    int outputWidth() const { return outputW_; }
    int outputHeight() const { return outputH_; }
    /// The canvas's area in output pixels.
    PixelRect canvasRect() const { return canvas_; }

    /// A canvas point (origin at the centre, y up) in output pixels (origin top-left, y down).
    Vec2 toPixels(Vec2 canvas) const;
    /// An output pixel position back in canvas units.
    Vec2 pixelsToCanvas(Vec2 pixel) const;
    /// A window point (what mouse and touch events carry) in canvas units.
    Vec2 windowToCanvas(Vec2 point) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;

  private:
    int outputW_, outputH_;
    float pointToPixelX_, pointToPixelY_;
    float scale_;
    PixelRect canvas_;
};

}  // namespace rt::sdl

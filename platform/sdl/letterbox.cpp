/*
 * Fits the canvas into the output once, in the constructor, and maps points both ways with the
 * stored scale and offset. An output of 1200 x 1920 gives scale 1 and x = 60, so canvas (0, 0)
 * lands on pixel (600, 960).
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace rt::sdl {

// The minimum of 1 keeps scale_ above zero, which pixelsToCanvas divides by.
Letterbox::Letterbox(int outputW, int outputH, int windowW, int windowH)
    : outputW_(std::max(outputW, 1)), outputH_(std::max(outputH, 1)) {
    pointToPixelX_ = static_cast<float>(outputW_) / static_cast<float>(std::max(windowW, 1));
    pointToPixelY_ = static_cast<float>(outputH_) / static_cast<float>(std::max(windowH, 1));
    scale_ = std::min(outputW_ / kCanvasWidth, outputH_ / kCanvasHeight);
    canvas_.w = kCanvasWidth * scale_;
    canvas_.h = kCanvasHeight * scale_;
    canvas_.x = (outputW_ - canvas_.w) / 2;
    canvas_.y = (outputH_ - canvas_.h) / 2;
}

Vec2 Letterbox::toPixels(Vec2 canvas) const {
    return {canvas_.x + (canvas.x + kCanvasWidth / 2) * scale_,
            canvas_.y + (kCanvasHeight / 2 - canvas.y) * scale_};
}

Vec2 Letterbox::pixelsToCanvas(Vec2 pixel) const {
    return {(pixel.x - canvas_.x) / scale_ - kCanvasWidth / 2,
            kCanvasHeight / 2 - (pixel.y - canvas_.y) / scale_};
}

Vec2 Letterbox::windowToCanvas(Vec2 point) const {
    return pixelsToCanvas({point.x * pointToPixelX_, point.y * pointToPixelY_});
}

}  // namespace rt::sdl

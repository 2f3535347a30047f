// Where the canvas lands in windows of any shape and pixel density, and back.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace {

struct Case {
    const char* what;
    int outW, outH, winW, winH;
    rt::sdl::PixelRect canvas;
};

TEST(Letterbox, FitsTheCanvasCentredInAnyWindow) {
    const Case cases[] = {
        {"default portrait window", 540, 960, 540, 960, {0, 0, 540, 960}},
        {"wide window: bars left and right", 1000, 960, 1000, 960, {230, 0, 540, 960}},
        {"tall window: bars above and below", 540, 1200, 540, 1200, {0, 120, 540, 960}},
        {"high density: twice the pixels", 1080, 1920, 540, 960, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        rt::sdl::Letterbox box(c.outW, c.outH, c.winW, c.winH);
        EXPECT_EQ(box.canvasRect(), c.canvas) << c.what;
        // The canvas's top-left corner and centre, in output pixels.
        rt::Vec2 tl = box.toPixels({-540, 960});
        EXPECT_FLOAT_EQ(tl.x, c.canvas.x) << c.what;
        EXPECT_FLOAT_EQ(tl.y, c.canvas.y) << c.what;
        rt::Vec2 mid = box.toPixels({0, 0});
        EXPECT_FLOAT_EQ(mid.x, c.outW / 2.0f) << c.what;
        EXPECT_FLOAT_EQ(mid.y, c.outH / 2.0f) << c.what;
        // A window point at the window's centre is the canvas centre, whatever the density.
        rt::Vec2 back = box.windowToCanvas({c.winW / 2.0f, c.winH / 2.0f});
        EXPECT_NEAR(back.x, 0, 1e-3) << c.what;
        EXPECT_NEAR(back.y, 0, 1e-3) << c.what;
    }
}

TEST(Letterbox, WindowPointsMapWithYUp) {
    rt::sdl::Letterbox box(1080, 1920, 540, 960);  // high density
    rt::Vec2 top = box.windowToCanvas({540, 0});
    EXPECT_FLOAT_EQ(top.x, 540);
    EXPECT_FLOAT_EQ(top.y, 960);
    rt::Vec2 p = box.pixelsToCanvas(box.toPixels({123, -456}));
    EXPECT_NEAR(p.x, 123, 1e-3);
    EXPECT_NEAR(p.y, -456, 1e-3);
}

TEST(Letterbox, DegenerateSizesDoNotDivideByZero) {
    rt::sdl::Letterbox box(0, 0, 0, 0);
    EXPECT_GT(box.scale(), 0);
    rt::Vec2 p = box.windowToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace

// The frontend draws what the scene holds: colours where the canvas puts them, fills cut the
// right part of the picture, texts appear, hidden nodes do not.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "tests/sdl/sdl_world.h"

namespace sdltest {
namespace {

// Loads the "Pictures" scene and draws it once, so a test starts with a finished picture. A fatal
// failure in SetUp makes gtest skip the test body, which therefore need not check the world again.
class DrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.ok()) << world.log.back();
        ASSERT_TRUE(world.load("Pictures"));
        world.frame();
    }
    SdlWorld world;
};

// One point to look at and the colour expected there. Positions are in canvas units from the
// middle, with y upwards, so they do not depend on the window's size.
struct Sample {
    const char* what;
    float x, y;
    Rgb colour;
};

TEST_F(DrawTest, PicturesShowTheirColoursWhereTheCanvasPutsThem) {
    const Rgb black{0, 0, 0};
    // Most pictures are sampled in pairs, one point that must be coloured and one that must stay
    // black. A fill that covers everything, or one cut from the wrong side, then fails at one of
    // the two.
    const Sample samples[] = {
        {"plain rectangle", -300, 600, {255, 0, 0}},
        {"beside it, nothing", -300, 760, black},
        {"sprite, left half", -50, 600, {255, 0, 0}},
        {"sprite, right half", 50, 600, {0, 255, 0}},
        {"white sprite tinted", 300, 600, {128, 128, 255}},
        {"horizontal fill, left (filled)", -350, 200, {0, 0, 255}},
        {"horizontal fill, right (empty)", -250, 200, black},
        {"vertical fill, bottom quarter, left", -50, 120, {255, 0, 0}},
        {"vertical fill, bottom quarter, right", 50, 120, {0, 255, 0}},
        {"vertical fill, above the quarter", 0, 200, black},
        {"radial quarter, from twelve clockwise", 350, 250, {255, 0, 255}},
        {"radial, top left stays empty", 250, 250, black},
        {"radial, bottom right stays empty", 350, 150, black},
        {"turned bar, above its centre", -300, -120, {0, 255, 255}},
        {"turned bar, beside its centre", -370, -200, black},
        {"dimmed button", 0, -200, {100, 100, 100}},
        {"animator offset moves the picture", 300, -400, {255, 128, 0}},
        {"animator offset leaves its own place", 300, -200, black},
        {"hidden node", -300, -650 + 90, black},
    };
    // The picture is fetched once and all the samples are read from it, so they describe the same
    // frame.
    const auto picture = world.picture();
    for (const Sample& s : samples)
        EXPECT_TRUE(near(picture.at(s.x, s.y), s.colour))
            << s.what << " at (" << s.x << ", " << s.y << "): " << picture.at(s.x, s.y);
}

TEST_F(DrawTest, RoundedPanelsAreWholeInsideAndRoundAtTheCorners) {
    rt::Node& canvas = *world.engine().find("Canvas");
    // Builds a panel of 400 by 120 with corners of radius 40. At x = -250 it covers -450 to -50
    // across and 820 to 940 upwards, and the samples below are chosen from these edges.
    auto panel = [&](const char* name, float x, float alpha) {
        rt::Node& n = canvas.addChild(name);
        n.localPosition = {x, 880, 0};
        n.size = {400, 120};
        n.image = rt::ImageView{};
        n.image->color = {1, 0, 0, alpha};
        n.image->corner = 40;
    };
    panel("Opaque", -250, 1);
    panel("HalfSeen", 250, 0.5f);
    // SetUp drew its frame before the panels existed, so another is needed.
    world.frame();
    const Rgb red{255, 0, 0}, halfRed{128, 0, 0}, black{0, 0, 0};
    // The top left corner's circle has its centre at (-410, 900). Point (-430, 920) is about 28
    // from it, inside the radius of 40; (-446, 936) is about 51 away and must stay black. The half
    // seen samples lie where the panel's parts meet: red at half alpha over black is 128, and a
    // spot painted twice would be about 191.
    const Sample samples[] = {
        {"centre", -250, 880, red},
        {"left edge, halfway up", -446, 880, red},
        {"right edge, halfway up", -54, 880, red},
        {"top edge, in the middle", -250, 936, red},
        {"bottom edge, in the middle", -250, 824, red},
        {"inside a corner's curve", -430, 920, red},
        {"outside a corner's curve", -446, 936, black},
        {"half seen, centre", 250, 880, halfRed},
        {"half seen, where a corner meets the middle", 90, 880, halfRed},
        {"half seen, top edge beside a corner", 95, 936, halfRed},
        {"half seen, outside a corner's curve", 54, 936, black},
    };
    const auto picture = world.picture();
    for (const Sample& s : samples)
        EXPECT_TRUE(near(picture.at(s.x, s.y), s.colour))
            << s.what << " at (" << s.x << ", " << s.y << "): " << picture.at(s.x, s.y);
}

// Scans the strip around the label on a grid of 4 units, counting points in the text's colour and
// points of any colour where none belongs.
TEST_F(DrawTest, VietnameseLabelIsDrawnInItsColourInsideItsRectangle) {
    int ink = 0, stray = 0;
    const auto picture = world.picture();
    for (float x = -540; x < 540; x += 4)
        for (float y = -760; y < -540; y += 4) {
            Rgb c = picture.at(x, y);
            // The limits are wide enough to take in the softened edges of letters as well as their
            // full yellow.
            const bool yellowish = c.r > 128 && c.g > 128 && c.b < 64;
            // Looks at the height only, so stray counts what spills above or below the label's
            // band, not to its sides.
            const bool inRect = y > -710 && y < -590;
            if (yellowish && inRect) ++ink;
            if (c.r + c.g + c.b > 40 && !inRect) ++stray;
        }
    // These are grid points, not pixels: more than 60 of them must show ink.
    EXPECT_GT(ink, 60);
    EXPECT_EQ(stray, 0);
    // A log line that speaks of a glyph fails the test, even if enough ink was found.
    for (const std::string& line : world.log)
        EXPECT_EQ(line.find("glyph"), std::string::npos) << line;
}

TEST(DrawProportions, APictureThatKeepsItsProportionsIsFittedAndCentredInItsBox) {
    SdlWorld world;
    ASSERT_TRUE(world.ok()) << world.log.back();
    ASSERT_TRUE(world.load("Proportions"));
    world.frame();
    // The picture's red left half and green right half show its placing as well as its size: in
    // the tall box red is expected at x = 200 and green at 300, so the square is centred on 250.
    const Rgb red{255, 0, 0}, green{0, 255, 0}, black{0, 0, 0};
    // The square two-tone picture in a box twice as tall as wide, and in one three times wider.
    const Sample samples[] = {
        {"stretched: the whole box, top", -300, 180, red},
        {"kept: its left half", 200, 0, red},
        {"kept: its right half", 300, 0, green},
        {"kept: nothing above the square", 250, 150, black},
        {"kept: nothing below the square", 250, -150, black},
        {"kept wide: the square's right half", 50, -600, green},
        {"kept wide: nothing beside the square", 200, -600, black},
    };
    const auto shot = world.picture();
    for (const Sample& s : samples)
        EXPECT_TRUE(near(shot.at(s.x, s.y), s.colour, 12)) << s.what << ": " << shot.at(s.x, s.y);

    // Told to keep them later, once all rests, the stretched picture is fitted on the next frame.
    for (int i = 0; i < 60 && !world.frame(); ++i) {
    }
    world.engine().invoke([&] { world.engine().find("Stretched")->image->preserveAspect = true; });
    world.frame();
    // This point was red while the picture filled the box. The fitted square no longer reaches so
    // high, so it must now be black.
    EXPECT_TRUE(near(world.at(-300, 180), black, 12)) << world.at(-300, 180);
}

// Counts drawn frames relative to the one SetUp made: two frames without a change add none, and
// one changed colour adds exactly one.
TEST_F(DrawTest, StillSceneIsNotDrawnAgain) {
    const auto drawn = world.loop().framesDrawn();
    world.frame();
    world.frame();
    EXPECT_EQ(world.loop().framesDrawn(), drawn);
    world.engine().invoke([&] { world.engine().find("Red")->image->color = {0, 0, 1, 1}; });
    world.frame();
    EXPECT_EQ(world.loop().framesDrawn(), drawn + 1);
    EXPECT_TRUE(near(world.at(-300, 600), {0, 0, 255}));
}

TEST_F(DrawTest, DrawsTheCanvasLetterboxedInAWideWindow) {
    // The canvas is 1080 by 1920. In a window of 1000 by 960 the height is the tighter limit: 960
    // / 1920 = 0.5 against 1000 / 1080, about 0.93.
    SDL_SetWindowSize(world.window().window(), 1000, 960);
    world.frame();
    // The canvas is 540 pixels wide in the middle; its corners stay where the canvas puts them.
    EXPECT_TRUE(near(world.at(-300, 600), {255, 0, 0}));
    EXPECT_TRUE(near(world.at(50, 600), {0, 255, 0}));
    const rt::sdl::Letterbox box = world.window().letterbox();
    // At half scale the canvas is 540 wide, which leaves (1000 - 540) / 2 = 230 pixels on either
    // side.
    EXPECT_FLOAT_EQ(box.canvasRect().x, 230);
    EXPECT_FLOAT_EQ(box.scale(), 0.5f);
}

}  // namespace
}  // namespace sdltest

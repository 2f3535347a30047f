// The loop rests only when nothing moves: no sequence, no pointer down, no animator motion, no
// paged view easing, and nothing new to draw.

#include <gtest/gtest.h>

#include "tests/sdl/sdl_world.h"

namespace sdltest {
namespace {

class RestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.ok()) << world.log.back();
        ASSERT_TRUE(world.load("Motion"));
        world.frame();
    }
    /// How many frames of 1/60 s it takes until a frame leaves everything still (-1: never, in
    /// `limit` frames).
    int framesUntilStill(int limit = 600) {
        for (int i = 1; i <= limit; ++i)
            if (world.frame()) return i;
        return -1;
    }
    /// Sets the spinner's "int" as a behaviour would.
    void spin(int state) {
        world.engine().invoke(
            [&] { world.engine().find("Spinner")->animator->setInteger("int", state); });
    }
    rt::AnimatorHandle& spinner() { return *world.engine().find("Spinner")->animator; }
    SdlWorld world;
};

TEST_F(RestTest, StillSceneRestsAtOnce) {
    EXPECT_EQ(framesUntilStill(), 1);
}

TEST_F(RestTest, SpinningAnimatorNeverRestsAndDrawsEveryFrame) {
    spin(1);
    const auto drawn = world.loop().framesDrawn();
    EXPECT_EQ(framesUntilStill(120), -1);
    // Every frame but the first, whose spin has not turned yet.
    EXPECT_EQ(world.loop().framesDrawn(), drawn + 119);
    world.engine().invoke([&] { spinner().enabled = false; });
    EXPECT_GT(framesUntilStill(), 0);
}

TEST_F(RestTest, FadeInMovesForItsDurationThenRests) {
    spin(2);  // eases to half opacity over one second
    const int frames = framesUntilStill();
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    EXPECT_TRUE(near(world.at(0, 0), {128, 128, 128}));
}

TEST_F(RestTest, RunningSequenceKeepsTheLoopAwake) {
    world.counter()->waitFor(0.5);
    const int frames = framesUntilStill();
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);
}

TEST_F(RestTest, PointerDownKeepsTheLoopAwake) {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 50));
    EXPECT_FALSE(world.frame());
    EXPECT_FALSE(world.frame());
    push(mouseButton(SDL_MOUSEBUTTONUP, 500, 50));
    EXPECT_GT(framesUntilStill(), 0);
}

TEST_F(RestTest, PagedViewIsClippedAndKeepsTheLoopAwakeWhileEasing) {
    EXPECT_TRUE(near(world.at(0, -500), {255, 0, 0}));
    EXPECT_TRUE(near(world.at(400, -500), {0, 0, 0})) << "the next page is outside the view";
    world.engine().find("Pages")->pages->goTo(1);
    EXPECT_FALSE(world.frame());
    EXPECT_GT(framesUntilStill(), 5);
    EXPECT_TRUE(near(world.at(0, -500), {0, 255, 0}));
}

}  // namespace
}  // namespace sdltest

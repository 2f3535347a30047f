// The texture cache: a picture is made once per size; while a size keeps changing, the nearest
// texture stands in until the size has settled.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/sized_textures.h"

namespace {

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    rt::sdl::SizedTextures::Make counting() {
        return [this](int w, int h) {
            ++made;
            return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        };
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<rt::sdl::SizedTextures> cache;
    int made = 0;
};

TEST_F(TextureCacheTest, MadeOncePerSizeAndStoodInForUntilANewSizeSettles) {
    cache = std::make_unique<rt::sdl::SizedTextures>(renderer);
    auto* first = cache->get("pic", 10, 10, counting());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->w, 10);
    cache->endFrame();
    cache->get("pic", 10, 10, counting());
    cache->endFrame();
    EXPECT_EQ(made, 1);

    // A new size: the old texture stands in for the frames before it settles.
    for (int f = 1; f < rt::sdl::SizedTextures::kSettleFrames; ++f) {
        EXPECT_EQ(cache->get("pic", 20, 20, counting())->w, 10) << "frame " << f;
        cache->endFrame();
        EXPECT_TRUE(cache->settling());
    }
    EXPECT_EQ(cache->get("pic", 20, 20, counting())->w, 20);
    cache->endFrame();
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(cache->settling());

    // A size that changes every frame never settles: nothing more is made.
    for (int f = 0; f < 30; ++f) {
        cache->get("pic", 30 + f, 30 + f, counting());
        cache->endFrame();
    }
    EXPECT_EQ(made, 2);
}

TEST_F(TextureCacheTest, OldSizesAndTheLeastRecentlyUsedGo) {
    cache = std::make_unique<rt::sdl::SizedTextures>(renderer, 2 * 100 * 100);
    cache->get("a", 100, 100, counting());
    cache->endFrame();
    cache->get("b", 100, 100, counting());
    cache->endFrame();
    cache->get("c", 100, 100, counting());
    cache->endFrame();
    EXPECT_EQ(cache->size(), 2u) << "over the budget, the least recently used (a) goes";
    cache->get("b", 100, 100, counting());
    cache->endFrame();
    EXPECT_EQ(made, 3) << "b was kept";
    cache->get("a", 100, 100, counting());
    cache->endFrame();
    EXPECT_EQ(made, 4) << "a was not";

    // A size not drawn for a while goes once another size of the same source is in use.
    cache = std::make_unique<rt::sdl::SizedTextures>(renderer);
    cache->get("d", 10, 10, counting());
    cache->endFrame();
    for (std::uint64_t f = 0; f <= rt::sdl::SizedTextures::kStaleFrames + 10; ++f) {
        cache->get("d", 12, 12, counting());
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
}

TEST_F(TextureCacheTest, SourceThatCannotBeMadeIsNotTriedAgain) {
    cache = std::make_unique<rt::sdl::SizedTextures>(renderer);
    int tries = 0;
    auto failing = [&](int, int) -> SDL_Surface* {
        ++tries;
        return nullptr;
    };
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(cache->get("broken", 10, 10, failing), nullptr);
        cache->endFrame();
    }
    EXPECT_EQ(tries, 1);
}

}  // namespace

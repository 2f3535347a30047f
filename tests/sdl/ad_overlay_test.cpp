// The house advertisements drawn from the game's own templates (content/Ads): the card where
// the template puts it, its labels filled from the service, its close control taking the tap,
// the banner along the bottom; and the plain stand-ins when a template is missing or broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "tests/sdl/sdl_world.h"

namespace sdltest {
namespace {

const std::string kGameContent = DOORS_SOURCE_DIR "/content";
const Rgb kPanel{255, 246, 230};        // ui/panel_tall's paper
const Rgb kCloseOrange{238, 139, 106};  // ui/button_close's face
const Rgb kBannerTeal{61, 112, 108};    // Ads/Banner's ground
const Rgb kInk{74, 51, 40};

/// A 540 x 960 window over an empty scene, the service in Ready mode without auto-complete.
class AdOverlayTest : public ::testing::Test {
  protected:
    explicit AdOverlayTest(const std::string& contentRoot = kGameContent)
        : world(540, 960, contentRoot) {}
    void SetUp() override { ASSERT_TRUE(world.ok()) << world.log.back(); }

    /// The text item of the last frame that reads `s`, or null.
    const rt::sdl::DrawItem* drawnText(std::string_view s) {
        const auto& items = world.loop().drawList().items;
        auto it = std::find_if(items.begin(), items.end(), [&](const rt::sdl::DrawItem& d) {
            return d.kind == rt::sdl::DrawKind::Text && d.text == s;
        });
        return it == items.end() ? nullptr : &*it;
    }
    bool drawsTextStarting(std::string_view prefix) {
        const auto& items = world.loop().drawList().items;
        return std::any_of(items.begin(), items.end(), [&](const rt::sdl::DrawItem& d) {
            return d.kind == rt::sdl::DrawKind::Text && d.text.starts_with(prefix);
        });
    }
    /// A mouse click at a canvas point, handled by the next frame.
    void tap(rt::Vec2 canvas) {
        const rt::Vec2 p = world.window().letterbox().toPixels(canvas);
        push(mouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(p.x), static_cast<int>(p.y)));
        push(mouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(p.x), static_cast<int>(p.y)));
        world.frame();
    }
    int overlayLogLines() const {
        return static_cast<int>(std::count_if(world.log.begin(), world.log.end(), [](auto& l) {
            return l.find("house ads") != std::string::npos;
        }));
    }

    SdlWorld world;
};

TEST_F(AdOverlayTest, InterstitialIsTheCardTemplateWithItsKindAndNoCountdown) {
    world.ads.loadInterstitial("", {});
    ASSERT_TRUE(world.ads.showInterstitial());
    world.frame();

    const auto pic = world.picture();
    EXPECT_TRUE(near(pic.at(390, 545), kCloseOrange, 10)) << pic.at(390, 545) << " the close";
    EXPECT_TRUE(near(pic.at(-380, 400), kPanel)) << pic.at(-380, 400) << " the card";
    EXPECT_TRUE(near(pic.at(-500, 0), {0, 0, 0})) << "the shade beside the card";
    const rt::sdl::DrawItem* kind = drawnText("Advertisement");
    ASSERT_NE(kind, nullptr);
    EXPECT_FLOAT_EQ(kind->centre.x, -90);
    EXPECT_FLOAT_EQ(kind->centre.y, 560);
    EXPECT_FALSE(drawsTextStarting("Reward"));
    EXPECT_EQ(overlayLogLines(), 0);
}

TEST_F(AdOverlayTest, RewardedCountsDownAndItsCloseControlEndsItWithTheReward) {
    int earned = 0, closed = 0;
    world.ads.events.rewardEarned = [&] { ++earned; };
    world.ads.events.rewardedClosed = [&] { ++closed; };
    world.ads.loadRewarded("", {});
    ASSERT_TRUE(world.ads.showRewarded());
    world.frame();
    EXPECT_NE(drawnText("Rewarded video"), nullptr);
    const rt::sdl::DrawItem* countdown = drawnText("Reward in 5 s");
    ASSERT_NE(countdown, nullptr);
    EXPECT_FLOAT_EQ(countdown->centre.y, -565);

    world.ads.update(2.5);
    world.frame();
    EXPECT_NE(drawnText("Reward in 3 s"), nullptr);
    EXPECT_EQ(drawnText("Reward in 5 s"), nullptr);

    // Taps on the card but off its close control are taken and do nothing.
    tap({0, 0});
    tap({360 - 80, 560});
    EXPECT_TRUE(world.ads.showing());

    world.ads.update(2.6);
    world.frame();
    EXPECT_NE(drawnText("Reward earned"), nullptr);

    tap({360, 560});
    EXPECT_FALSE(world.ads.showing());
    world.ads.update(0);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 1);
    world.frame();
    EXPECT_FALSE(drawsTextStarting("Reward"));
}

TEST_F(AdOverlayTest, ClosingBeforeTheCountdownEndsEarnsNoReward) {
    int earned = 0, closed = 0;
    world.ads.events.rewardEarned = [&] { ++earned; };
    world.ads.events.rewardedClosed = [&] { ++closed; };
    world.ads.loadRewarded("", {});
    ASSERT_TRUE(world.ads.showRewarded());
    world.frame();
    world.ads.update(1);
    tap({360, 560});
    world.ads.update(0);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdOverlayTest, BannerIsTheBannerTemplateAlongTheBottom) {
    world.ads.loadBanner("", {});
    world.ads.showBanner();
    world.frame();
    const auto pic = world.picture();
    EXPECT_TRUE(near(pic.at(-200, -945), kBannerTeal)) << pic.at(-200, -945);
    EXPECT_TRUE(near(pic.at(-200, -795), kInk)) << pic.at(-200, -795) << " its top edge";
    EXPECT_TRUE(near(pic.at(-200, -770), {0, 0, 0})) << "the game above it";
    EXPECT_NE(drawnText("Forty-Two Doors"), nullptr);

    world.ads.hideBanner();
    world.frame();
    EXPECT_TRUE(near(world.at(-200, -945), {0, 0, 0}));
}

/// Content with a card that lacks its close control and no banner template at all.
class BrokenAdTemplatesTest : public AdOverlayTest {
  protected:
    BrokenAdTemplatesTest() : AdOverlayTest(SdlWorld::kFixtures + "/broken_ads") {}
};

TEST_F(BrokenAdTemplatesTest, PlainStandInsAreDrawnAndEachProblemIsLoggedOnce) {
    world.ads.loadBanner("", {});
    world.ads.showBanner();
    world.frame();
    EXPECT_TRUE(near(world.at(-500, -945), {41, 41, 46})) << "the plain banner";
    for (int i = 0; i < 2; ++i) {
        world.ads.loadInterstitial("", {});
        ASSERT_TRUE(world.ads.showInterstitial());
        world.frame();
        world.frame();
        const auto pic = world.picture();
        EXPECT_TRUE(near(pic.at(0, 200), {255, 245, 230})) << pic.at(0, 200) << " the plain card";
        tap({360, 560});
        EXPECT_FALSE(world.ads.showing());
    }
    EXPECT_EQ(overlayLogLines(), 2);
}

}  // namespace
}  // namespace sdltest

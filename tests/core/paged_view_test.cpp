// The paged scroll view: opening on a page, jumping and easing between pages, swipes that turn
// a page, the page controls and the indicator dots.
#include <gtest/gtest.h>

#include <functional>

#include "tests/core/core_world.h"

namespace {

using coretest::World;

// Scroll is measured in pages and the content moves left by 1080 units for each, so page 2 puts it
// at x = -2160.
class PagedView : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(w.load("Pages"));
        w.frames(1);
        w.takeEvents();
    }
    rt::PagedScrollView& view() { return *w.node("Pages").pages; }
    float contentX() { return w.node("Content").localPosition.x; }
    /// Which dots are lit, as "100" for the first of three.
    std::string dots() {
        // Only an exact match with the lit colour counts as '1'.
        std::string out;
        for (int i = 0; i < 3; ++i)
            out += w.node("Dot" + std::to_string(i)).image->color == view().dotOn ? '1' : '0';
        return out;
    }
    /// A finger going down at x, moving to x + dx over a few frames, and rising.
    void swipe(float x, float dx) {
        w.engine.pointerDown({x, 0});
        w.frames(1);
        // Moves in quarters with a frame after each: from 100 with dx = -400 the finger passes 0,
        // -100 and -200 and ends at -300.
        for (int i = 1; i <= 4; ++i) {
            w.engine.pointerMove({x + dx * i / 4, 0});
            w.frames(1);
        }
        w.engine.pointerUp({x + dx, 0});
        w.frames(1);
    }
    World w;
};

TEST_F(PagedView, JumpToAndReinitialiseActAtOnceAndGoToEases) {
    EXPECT_EQ(view().pageCount(), 3);
    EXPECT_EQ(dots(), "100");

    struct Case {
        const char* what;
        std::function<void(rt::PagedScrollView&)> act;
        int page;
        float scrollAtOnce;
    };
    const std::vector<Case> cases{
        {"jumpTo(2)", [](auto& v) { v.jumpTo(2); }, 2, 2},
        {"jumpTo(9) stops at the last page", [](auto& v) { v.jumpTo(9); }, 2, 2},
        {"jumpTo(-1) stops at the first", [](auto& v) { v.jumpTo(-1); }, 0, 0},
        {"goTo(1) eases", [](auto& v) { v.goTo(1); }, 1, 0},
        {"goTo(5) eases to the last", [](auto& v) { v.goTo(5); }, 2, 0},
        {"reinitialise after jumpTo(2)",
         [](auto& v) {
             v.jumpTo(2);
             v.reinitialise();
         },
         0, 0},
    };
    for (const Case& c : cases) {
        // Starts every case from page 0, which is why the easing cases expect a scroll of 0 right
        // after the call.
        view().jumpTo(0);
        w.frames(1);
        c.act(view());
        // The page changes to the target at once even when easing: after goTo(5) it is already 2
        // while the scroll is still 0.
        EXPECT_EQ(view().page, c.page) << c.what;
        EXPECT_EQ(view().scroll, c.scrollAtOnce) << c.what;
        // Skips the goTo cases, whose content has not moved yet.
        if (view().scroll == c.page) {
            EXPECT_EQ(contentX(), -1080.0f * c.page) << c.what << ": moved at once";
        }
        w.frames(1);
        // Writes a '1' at the page's place in "000", so page 2 gives "001". The dots follow the
        // page and not the scroll, so they are right after one frame of easing.
        EXPECT_EQ(dots(), std::string(3, '0').replace(c.page, 1, "1")) << c.what;
        // Sixty frames make one second. The scroll is then compared exactly, so easing has to land
        // on the page and not merely come close.
        w.frames(60);
        EXPECT_EQ(view().scroll, c.page) << c.what << ": settled";
        EXPECT_EQ(contentX(), -1080.0f * c.page) << c.what;
    }
}

TEST_F(PagedView, GoToMovesPartWayEachFrame) {
    view().goTo(1);
    w.frames(1);
    EXPECT_GT(view().scroll, 0.0f);
    EXPECT_LT(view().scroll, 1.0f);
    EXPECT_FLOAT_EQ(contentX(), -1080.0f * view().scroll);
}

// Of a 1080-wide page, 400 units turn it and 100 do not. The page is checked in the frame after
// release, the scroll only once it has settled.
TEST_F(PagedView, ASwipeTurnsAPageAndAShortOneDoesNot) {
    struct Case {
        int from;
        float dx;
        int to;
        const char* what;
    };
    const std::vector<Case> cases{
        {0, -400, 1, "left: the next page"},          {1, -400, 2, "left again"},
        {2, -400, 2, "left on the last page stays"},  {1, 400, 0, "right: the page before"},
        {0, 400, 0, "right on the first page stays"}, {0, -100, 0, "too short to turn"},
    };
    for (const Case& c : cases) {
        view().jumpTo(c.from);
        swipe(100, c.dx);
        EXPECT_EQ(view().page, c.to) << c.what;
        w.frames(60);
        EXPECT_EQ(view().scroll, c.to) << c.what;
        EXPECT_EQ(dots(), std::string(3, '0').replace(c.to, 1, "1")) << c.what;
    }
    EXPECT_EQ(w.takeEvents(), std::vector<std::string>{}) << "a swipe presses nothing";
}

TEST_F(PagedView, TheContentFollowsTheFingerWhileSwiping) {
    w.engine.pointerDown({300, 0});
    w.frames(1);
    // 540 is half a page, so moving left by it scrolls by 0.5 within one frame: the content tracks
    // the finger without easing.
    w.engine.pointerMove({300 - 540, 0});
    w.frames(1);
    EXPECT_FLOAT_EQ(view().scroll, 0.5f);
    EXPECT_FLOAT_EQ(contentX(), -540.0f);
    w.engine.pointerUp({300 - 540, 0});
    w.frames(1);
    EXPECT_EQ(view().page, 1);
}

TEST_F(PagedView, ATapOnAPageStillPressesItsControl) {
    w.tap({0, 0});
    EXPECT_EQ(w.takeEvents(), std::vector<std::string>{"pressed Controller by Key0"});
    // Starts on the very point where the tap pressed Key0, so the movement is what withholds the
    // press.
    swipe(0, -400);
    EXPECT_EQ(w.takeEvents(), std::vector<std::string>{});
}

// At either end the press is still accepted and the page simply stays. No frame runs between
// presses, so each one takes effect at once.
TEST_F(PagedView, ThePageControlsTurnOnePageWithinTheRange) {
    const std::vector<std::pair<const char*, int>> presses{
        {"Previous", 0}, {"Next", 1}, {"Next", 2}, {"Next", 2}, {"Previous", 1}};
    for (auto& [control, page] : presses) {
        ASSERT_TRUE(w.engine.press(w.node(control)));
        EXPECT_EQ(view().page, page) << control;
    }
}

TEST(PageArrows, AnArrowIsShownOnlyWithAPageItsWay) {
    World w;
    ASSERT_TRUE(w.load("PageArrows"));
    w.frames(1);
    rt::PagedScrollView& view = *w.node("Pages").pages;
    // One character per arrow, with '-' for a hidden one: "->" means only Next is shown.
    auto arrows = [&] {
        return std::string(w.node("Previous").activeSelf() ? "<" : "-") +
               (w.node("Next").activeSelf() ? ">" : "-");
    };
    EXPECT_EQ(arrows(), "->") << "the first page has nothing before it";
    ASSERT_TRUE(w.engine.press(w.node("Next")));
    EXPECT_EQ(arrows(), "<>");
    ASSERT_TRUE(w.engine.press(w.node("Next")));
    EXPECT_EQ(arrows(), "<-") << "the last page has nothing after it";
    EXPECT_FALSE(w.engine.press(w.node("Next"))) << "a hidden arrow takes no press";
    view.jumpTo(1);  // as a swipe turns it
    // The arrows are read a frame after jumpTo, whereas after a press they are read straight away.
    w.frames(1);
    EXPECT_EQ(arrows(), "<>");
}

// Nothing here turns the page; the view got there through loading and the fixture's single frame.
TEST_F(PagedView, AViewOpensOnItsStartPage) {
    rt::Node& opened = w.node("Opened");
    EXPECT_EQ(opened.pages->page, 1);
    EXPECT_EQ(w.node("Strip").localPosition.x, -1080.0f);
}

}  // namespace

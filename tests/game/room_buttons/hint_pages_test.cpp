// The hint pages and their arrows, on rooms with one, two and three pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

constexpr rt::Color kHidden{0.9333f, 0.9215f, 0.89f, 0};
constexpr rt::Color kShown{0.247f, 0.247f, 0.247f, 1};

/// What the player sees of the panel: the page on show and both arrows.
struct PanelState {
    int page;  // from 1; 0 when none or more than one page is on show
    bool leftUsable;
    bool rightUsable;
    friend bool operator==(const PanelState&, const PanelState&) = default;
};

std::ostream& operator<<(std::ostream& out, const PanelState& s) {
    return out << "page " << s.page << ", left " << (s.leftUsable ? "usable" : "hidden")
               << ", right " << (s.rightUsable ? "usable" : "hidden");
}

bool usable(RoomPlay& r, const std::string& arrowName) {
    // A hidden arrow stays on show (found by name) but transparent and non-interactable.
    rt::Node& arrow = r.node(arrowName);
    const bool interactable = arrow.button->interactable;
    EXPECT_EQ(arrow.image->color, interactable ? kShown : kHidden) << arrowName;
    return interactable;
}

PanelState panel(RoomPlay& r) {
    int page = 0, showing = 0;
    for (size_t i = 0; i < r.room().listHints.size(); ++i)
        if (r.room().listHints[i]->activeSelf()) page = static_cast<int>(i) + 1, ++showing;
    return {showing == 1 ? page : 0, usable(r, "Left"), usable(r, "Right")};
}

struct PagesCase {
    int room;
    int pages;
    std::vector<std::string> presses;
    std::vector<PanelState> after;  // the panel after each press
};

class HintPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(HintPages, TheArrowsWalkThePagesAndHideAtTheEnds) {
    const PagesCase& c = GetParam();
    RoomPlay r(c.room, {{"listHint" + std::to_string(c.room - 1), 1}});
    ASSERT_TRUE(r.press("Hint"));
    ASSERT_EQ(r.room().listHints.size(), static_cast<size_t>(c.pages));
    EXPECT_EQ(panel(r), (PanelState{1, false, c.pages > 1})) << "on opening";
    for (size_t i = 0; i < c.presses.size(); ++i) {
        EXPECT_TRUE(r.press(c.presses[i])) << c.presses[i];
        EXPECT_EQ(panel(r), c.after[i]) << "after " << c.presses[i] << " (press " << i + 1 << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneTwoThreePages, HintPages,
    ::testing::Values(PagesCase{11, 1, {}, {}},
                      PagesCase{24, 2, {"Right", "Left"}, {{2, true, false}, {1, false, true}}},
                      PagesCase{
                          32,
                          3,
                          {"Right", "Right", "Left", "Left"},
                          {{2, true, true}, {3, true, false}, {2, true, true}, {1, false, true}}}));

TEST(HintPagesArrows, AHiddenArrowTakesNoPress) {
    RoomPlay r(11, {{"listHint10", 1}});
    r.press("Hint");
    EXPECT_FALSE(r.press("Right")) << "one page: Right starts hidden";
    EXPECT_FALSE(r.press("Left"));
    EXPECT_EQ(r.room().nextHelp, 0);
}

TEST(HintPagesArrows, ClosingAndOpeningAgainKeepsThePageOnShow) {
    RoomPlay r(32, {{"listHint31", 1}});
    r.press("Hint");
    r.press("Right");
    r.press("Close");
    EXPECT_FALSE(r.room().panelShowHints->activeSelf());
    r.press("Hint");
    EXPECT_EQ(panel(r), (PanelState{2, true, true}));
}

}  // namespace
}  // namespace room_test

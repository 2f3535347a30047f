// The general room buttons other than wheels and hint arrows: the hint and skip offers, the
// answer panel's cancel, the one-press solutions, the tap counter and the light switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

struct OfferCase {
    const char* control;
    // Written to the store before the room starts. hintUnlocked goes to "listHint10", as the key's
    // number is one less than the room's: room 11 uses 10, room 32 uses 31.
    int hints, skips, hintUnlocked;
    const char* panelShown;  // the only panel of the four that shows
};

class Offers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offers, HintAndSkipOpenThePanelThePlayerCanUse) {
    const OfferCase& c = GetParam();
    RoomPlay r(11, {{"Hints", c.hints}, {"Skips", c.skips}, {"listHint10", c.hintUnlocked}});
    ASSERT_TRUE(r.press(c.control));
    const std::vector<std::pair<std::string, rt::Node*>> panels{
        {"panelShowHints", r.room().panelShowHints.get()},
        {"panelHint", r.gm().panelHint.get()},
        {"panelBuyHints", r.gm().panelBuyHints.get()},
        {"panelSkip", r.gm().panelSkip.get()},
        {"panelBuySkips", r.gm().panelBuySkips.get()}};
    // Goes through the whole list, so a case fails both when its own panel stays shut and when
    // another one opens beside it.
    for (auto& [name, node] : panels) EXPECT_EQ(node->activeSelf(), name == c.panelShown) << name;
    EXPECT_EQ(r.sounds(), std::vector<int>{0});
}

// For a hint, an unlocked page wins over the number held: with 0 left it still opens. While
// locked, the number decides, 0 offering to buy and 1 offering to use. Skip depends on the skips
// alone.
INSTANTIATE_TEST_SUITE_P(ByWhatThePlayerHolds, Offers,
                         ::testing::Values(OfferCase{"Hint", 0, 0, 1,
                                                     "panelShowHints"},  // unlocked, none left
                                           OfferCase{"Hint", 2, 0, 1, "panelShowHints"},
                                           OfferCase{"Hint", 0, 0, 0, "panelBuyHints"},
                                           OfferCase{"Hint", 1, 0, 0, "panelHint"},
                                           OfferCase{"Skip", 0, 0, 0, "panelBuySkips"},
                                           OfferCase{"Skip", 0, 3, 0, "panelSkip"}));

TEST(RoomButtons, CloseClosesTheHintPagesAndLowerCaseCloseDoesNothing) {
    RoomPlay r(11, {{"listHint10", 1}});
    r.press("Hint");
    r.press("close");
    EXPECT_TRUE(r.room().panelShowHints->activeSelf());
    r.press("Close");
    EXPECT_FALSE(r.room().panelShowHints->activeSelf());
    r.press("On");
    // Four presses give four press sounds, so "close" and "On" are accepted as presses although
    // "close" leaves the pages open.
    EXPECT_EQ(r.sounds(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(RoomButtons, CancelClosesTheAnswerPanel) {
    RoomPlay r(11);
    r.press("OpenAnswer");
    // Lets the panel finish growing to full size, so that the cancel is seen to shrink it from 1
    // to 0.
    r.runFor(0.5);
    EXPECT_FLOAT_EQ(r.room().panelAnswer->localScale.x, 1);
    r.press("Cancel");
    // Read before another frame runs: the press itself sets the state, and the shrinking follows
    // over the next half second.
    EXPECT_EQ(r.gm().isPanelAnswer, 2);
    r.runFor(0.5);
    EXPECT_FLOAT_EQ(r.room().panelAnswer->localScale.x, 0);
}

TEST(RoomButtons, AfterTheWinEveryNameOnlyPlaysThePressSound) {
    // With the hint already unlocked, "Hint" would open its pages in a running room. That makes
    // the closed panel at the end a real sign that the win blocks it.
    RoomPlay r(32, {{"Hints", 1}, {"listHint31", 1}});
    r.press("open");
    ASSERT_TRUE(r.gm().gameOver);
    // Throws away the sounds of the winning press, so each name below is checked against its own
    // sound alone.
    r.sounds();
    for (const char* name : {"Hint", "Skip", "level5", "PassLevel1", "level4"}) {
        EXPECT_TRUE(r.press(name)) << name;
        EXPECT_EQ(r.sounds(), std::vector<int>{0}) << name;
    }
    EXPECT_FALSE(r.room().panelShowHints->activeSelf());
    EXPECT_FALSE(r.gm().panelSkip->activeSelf());
    // The "level5" press above was not counted as a tap.
    EXPECT_EQ(r.room().number, 0);
    EXPECT_TRUE(r.node("PassLevel1").activeSelf());
    EXPECT_EQ(r.node("level4").image->color, (rt::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(OnePress, OpenSolvesTheRoom) {
    RoomPlay r(32);
    r.press("open");
    EXPECT_TRUE(r.gm().gameOver);
    // The room was entered with 32 as the highest unlocked one, so 33 shows that the win unlocked
    // the next.
    EXPECT_EQ(r.host().prefs().getInt("LevelLock", 0), 33);
}

TEST(OnePress, Level4TurnsWhiteAndSolvesTheRoom) {
    RoomPlay r(32);
    r.press("level4");
    EXPECT_EQ(r.node("level4").image->color, (rt::Color{1, 1, 1, 1}));
    EXPECT_TRUE(r.gm().gameOver);
}

TEST(OnePress, PassLevel1HidesItselfShowsThePanelAndClearsTheSlots) {
    RoomPlay r(32);
    r.press("PassLevel1");
    // anyNode is needed here because the control has just hidden itself and node() would throw.
    EXPECT_FALSE(r.anyNode("PassLevel1").activeSelf());
    EXPECT_TRUE(r.room().panelAnswer1->activeSelf());
    // The press sets the slots' animators back to state 0 and does not win the room by itself.
    for (auto& slot : r.room().level9) EXPECT_EQ(slot->animator->getInteger("int"), 0);
    EXPECT_FALSE(r.gm().gameOver);
}

TEST(TapCounter, FourTapsRevealFourCracksAndTheFourthSolves) {
    RoomPlay r(32);
    rt::Node& wall = r.node("level5");
    for (int tap = 1; tap <= 4; ++tap) {
        EXPECT_FALSE(r.gm().gameOver) << "before tap " << tap;
        r.press("level5");
        // Tap t leaves children 0 to t - 1 on show: after tap 2, children 0 and 1 are visible
        // while 2 and 3 are still hidden.
        for (int child = 0; child < 4; ++child)
            EXPECT_EQ(wall.child(child)->activeSelf(), child < tap)
                << "tap " << tap << ", child " << child;
    }
    EXPECT_EQ(r.room().number, 4);
    EXPECT_TRUE(r.gm().gameOver);
}

TEST(LightSwitch, EachPressFlipsTheDarkAndThePictures) {
    RoomPlay r(28);
    game::MapLevel& m = r.room();
    struct State {
        bool dark;
        const char *lip, *sw;
        int number;
    };
    // One full cycle, with number at 1 while lit and 0 while dark. The control keeps the name
    // "Off" in both states, so the same press works each way.
    const State afterPress[] = {{false, "lip_lit", "switch_on", 1},
                                {true, "lip_dark", "switch_off", 0}};
    for (const State& s : afterPress) {
        r.press("Off");
        EXPECT_EQ(m.dark->activeSelf(), s.dark);
        EXPECT_EQ(m.lip->image->sprite.name, s.lip);
        EXPECT_EQ(r.node("Off").image->sprite.name, s.sw);
        EXPECT_EQ(m.number, s.number);
    }
}

}  // namespace
}  // namespace room_test

// Toggle tiles. Room 9: a 3 × 3 grid of unlit tiles that are "btn" controls (level9 entries 0 …
// 8, row by row), a "btn" beside the grid in line with the top row, and "Cancel". Room 15:
// switches "button1" … "button4" with targets 0 1 0 1, and "button5", whose slot the answer
// lacks.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/level9.h"
#include "platform/store/pref_store.h"
#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;
using Ints = std::vector<int>;

rt::Node& tile(RoomSession& s, int i) {
    return *s.room().level9[static_cast<size_t>(i)];
}

// The grid row by row: 1 for a lit tile, as its state and its picture both say.
Ints grid(RoomSession& s) {
    Ints out;
    for (int i = 0; i < 9; ++i) {
        const int state = tile(s, i).get<game::Level9>()->count;
        const bool litPicture = tile(s, i).image->sprite.name == "tile_on";
        EXPECT_EQ(state == 1, litPicture) << "tile " << i << " shows another state than it has";
        out.push_back(state);
    }
    return out;
}

void pressTile(RoomSession& s, int i) {
    EXPECT_TRUE(s.engine().press(tile(s, i)));
}

bool mentions(const std::vector<std::string>& log, const std::string& what) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

TEST(RowAndColumn, TheCentreTileOfAnUnlitGridLightsTheMiddleRowAndColumn) {
    RoomSession s(9);
    pressTile(s, 4);
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(grid(s), (Ints{0, 1, 0,  //
                             1, 1, 1,  //
                             0, 1, 0}));
    EXPECT_EQ(s.room().number, 5);
}

TEST(RowAndColumn, PressingATileTwiceRestoresTheGrid) {
    RoomSession s(9);
    pressTile(s, 0);
    pressTile(s, 0);
    EXPECT_EQ(grid(s), Ints(9, 0));
    EXPECT_EQ(s.room().number, 0);
}

TEST(RowAndColumn, AControlBesideTheGridFlipsOnlyItsLine) {
    RoomSession s(9);
    pressTile(s, 0);
    EXPECT_TRUE(s.engine().press(*s.node("Grid").children().back()));  // left of the top row
    EXPECT_EQ(grid(s), (Ints{0, 0, 0,                                  //
                             1, 0, 0,                                  //
                             1, 0, 0}));
}

TEST(RowAndColumn, TheRoomIsWonOnThePressThatLightsTheNinthTileAndReportedOnce) {
    RoomSession s(9);
    pressTile(s, 0);
    pressTile(s, 1);
    EXPECT_EQ(grid(s), (Ints{0, 0, 0,  //
                             1, 1, 0,  //
                             1, 1, 0}));
    EXPECT_FALSE(s.play().gameOver);
    pressTile(s, 2);
    EXPECT_EQ(grid(s), Ints(9, 1));
    EXPECT_EQ(s.room().number, 9);
    EXPECT_TRUE(s.play().gameOver);

    // Tiles keep flipping after the win; lighting all nine again does not win a second time.
    pressTile(s, 4);
    EXPECT_EQ(s.room().number, 4);
    pressTile(s, 4);
    EXPECT_EQ(s.room().number, 9);
    s.wait(3.2);
    const Ints heard = s.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 2), 1) << "one win sound";
    EXPECT_EQ(s.host().prefs().getInt("Rate", 0), 2) << "the rating counter counts the win once";
}

TEST(RowAndColumn, CancelClosesTheAnswerPanelAlsoAfterTheWin) {
    RoomSession s(9);
    s.play().checklv9();
    s.wait(3.2);
    ASSERT_EQ(s.play().isPanelAnswer, 0);
    s.press("Cancel");
    EXPECT_EQ(s.play().isPanelAnswer, 2);
}

rt::Node& switchNode(RoomSession& s, int k) {
    return s.node("button" + std::to_string(k));
}

TEST(Switches, ASwitchIsRightWhenItStandsAsItsTargetWants) {
    RoomSession s(15);
    ASSERT_EQ(s.play().listNumberTrue, (Ints{1, 0, 1, 0})) << "unlit switches with target 0";
    s.press("button4");  // target 1
    EXPECT_EQ(switchNode(s, 4).get<game::Level9>()->count, 1);
    EXPECT_EQ(switchNode(s, 4).image->sprite.name, "tile_on");
    EXPECT_EQ(s.play().num[3], 1);
    EXPECT_EQ(s.play().listNumberTrue[3], 1);
    s.press("button4");
    EXPECT_EQ(s.play().num[3], 0);
    EXPECT_EQ(s.play().listNumberTrue[3], 0);
    EXPECT_EQ(switchNode(s, 4).image->sprite.name, "tile_off");

    s.press("button1");  // target 0
    EXPECT_EQ(s.play().listNumberTrue[0], 0);
    s.press("button1");
    EXPECT_EQ(s.play().listNumberTrue[0], 1);
    EXPECT_FALSE(s.play().gameOver);
}

TEST(Switches, TheRoomIsWonWhenEverySwitchIsRightAndNotAgainAfterIt) {
    RoomSession s(15);
    s.press("button2");
    EXPECT_FALSE(s.play().gameOver);
    s.press("button4");
    EXPECT_TRUE(s.play().gameOver);
    s.press("button2");
    s.press("button2");
    EXPECT_EQ(s.play().listNumberTrue, (Ints{1, 1, 1, 1}));
    s.wait(3.2);
    const Ints heard = s.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 2), 1) << "one win sound";
}

// Switches the box opens with the right way round (2 and 4 up, as their targets want), as a
// template that starts them so would: they count without being touched, so flipping every
// switch is wrong and flipping only the wrong ones wins.
void startUp(RoomSession& s, int k) {
    switchNode(s, k).get<game::Level9>()->count = 1;
    switchNode(s, k).image->sprite = {"tile_on"};
}

TEST(Switches, ASwitchThatStartsRightCountsWithoutBeingTouched) {
    RoomSession s(15);
    startUp(s, 2);
    startUp(s, 4);
    s.press("button1");
    EXPECT_EQ(s.play().listNumberTrue, (Ints{0, 1, 1, 1}));
    EXPECT_FALSE(s.play().gameOver);
    s.press("button1");
    EXPECT_TRUE(s.play().gameOver) << "the untouched switches 2 and 4 were right all along";
}

TEST(Switches, FlippingEverySwitchOfAMixedStartIsWrong) {
    RoomSession s(15);
    startUp(s, 2);
    for (int k = 1; k <= 4; ++k) s.press("button" + std::to_string(k));
    EXPECT_EQ(s.play().listNumberTrue, (Ints{0, 0, 0, 1}));
    EXPECT_FALSE(s.play().gameOver);
}

TEST(Switches, ASwitchWhoseSlotTheAnswerLacksIsLoggedAndDoesNotFlip) {
    RoomSession s(15);
    s.press("button5");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(switchNode(s, 5).get<game::Level9>()->count, 0);
    EXPECT_EQ(switchNode(s, 5).image->sprite.name, "tile_off");
    EXPECT_TRUE(mentions(s.log(),
                         "control \"button5\": addresses answer slot 5, but the answer "
                         "has 4 slots"));
}

}  // namespace

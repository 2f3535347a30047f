// Spending the hints and skips the player holds, from the panels that offer them: what is
// stored, what the room shows, and where a skip leads. Also a counter that an edit from outside
// the game has emptied.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/pref_store.h"
#include "tests/game/navigation/game_session.h"

namespace {

using game_test::GameSession;
using game_test::kFrame;
using game_test::shown;
using game_test::Stored;

// The room's "Skip" and "Hint" buttons open the offers to spend one.
void openSkipPanel(GameSession& s) {
    // The assertion ends this helper, not the test that called it, so a panel that fails to open
    // also shows up in the caller's later checks.
    s.press("Skip");
    ASSERT_TRUE(shown(s.gm().panelSkip));
}
void openHintPanel(GameSession& s) {
    s.press("Hint");
    ASSERT_TRUE(shown(s.gm().panelHint));
}

// The first three values set up the session; storedLock and nextRoom are what the skip must leave
// in "LevelLock" and "Level".
struct SkipCase {
    int room, levelLock, skips;
    int storedLock, nextRoom;
};

class StoredSkip : public ::testing::TestWithParam<SkipCase> {};

// For the case {5, 10, 2, 10, 6}, "Skips" falls from 2 to 1, "Int4" becomes 1, the lock stays at
// 10 because room 5 lies below it, and room 6 loads.
TEST_P(StoredSkip, MarksTheRoomSkippedMovesProgressAndLoadsTheNextRoom) {
    const SkipCase& c = GetParam();
    GameSession s({{"LevelLock", c.levelLock}, {"Skips", c.skips}});
    s.enterRoom(c.room);
    openSkipPanel(s);
    game::GameManager* skipped = &s.gm();
    s.heard();

    s.press("ShowSkip");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_TRUE(shown(s.gm().panelLoading));
    EXPECT_FALSE(shown(s.gm().panelSkip));
    EXPECT_EQ(s.stored("Skips"), c.skips - 1);
    EXPECT_EQ(s.room().numberSkips, c.skips - 1);
    EXPECT_EQ(s.room().txtSkips->text, std::to_string(c.skips - 1));
    EXPECT_EQ(s.room().txtSkips.node()->activeSelf(), c.skips > 1) << "the badge goes at 0";
    // The key counts rooms from zero, so room 1 is marked under "Int0".
    EXPECT_EQ(s.stored("Int" + std::to_string(c.room - 1)), 1);
    EXPECT_EQ(s.stored("LevelLock"), c.storedLock);
    EXPECT_EQ(s.stored("Level"), c.nextRoom);
    EXPECT_FALSE(s.gm().gameOver) << "a skipped room is not won";

    // 11 frames in, the skipped room must still be live; two frames later its manager must have
    // been replaced.
    s.runFor(0.2 - kFrame);
    EXPECT_EQ(game::GameManager::instanceGame.get(), skipped);
    s.runFor(2 * kFrame);
    ASSERT_NE(game::GameManager::instanceGame.get(), skipped);
    EXPECT_EQ(s.gm().level, c.nextRoom);
    // This is a new room object, so the reduced count must have come through the change and not
    // just been updated on the old screen.
    EXPECT_EQ(s.room().numberSkips, c.skips - 1);
}

// Skipping room 41 raises the lock to 42 and leads there. Room 42 raises it to 43 but reloads
// itself. Both start with one skip and so also cover the badge going at 0.
INSTANTIATE_TEST_SUITE_P(Rooms, StoredSkip,
                         ::testing::Values(SkipCase{1, 1, 3, 2, 2}, SkipCase{5, 10, 2, 10, 6},
                                           SkipCase{41, 41, 1, 42, 42},
                                           SkipCase{42, 42, 1, 43, 42}));

// The panel can be opened again while the change is pending, so the spending itself must be
// refused: "Skips" goes from 3 to 2, not to 1.
TEST(StoredSkip, ASecondPressDuringTheChangeSpendsNothingMore) {
    GameSession s({{"LevelLock", 1}, {"Skips", 3}});
    s.enterRoom(1);
    openSkipPanel(s);
    s.press("ShowSkip");
    openSkipPanel(s);  // quick taps on the room's skip button and the panel again
    s.press("ShowSkip");
    s.runFor(0.25);
    EXPECT_EQ(s.stored("Skips"), 2);
    EXPECT_EQ(s.stored("LevelLock"), 2);
    EXPECT_EQ(s.stored("Level"), 2);
    EXPECT_EQ(s.gm().level, 2);
}

// The room was entered with one skip, then the store drops to 0 behind its back. The press must go
// by the stored value; trusting the earlier count would mark the room and move progress for
// nothing.
TEST(StoredSkip, ACounterEmptiedFromOutsideSpendsNothing) {
    GameSession s({{"LevelLock", 1}, {"Skips", 1}});
    s.enterRoom(1);
    s.host().prefs().setInt("Skips", 0);  // edited while the room is on show
    openSkipPanel(s);
    // Drained so that the single line expected below can come from the refused press alone.
    s.logLines();
    s.press("ShowSkip");
    EXPECT_EQ(s.stored("Skips"), 0);
    EXPECT_EQ(s.stored("Int0"), -1000) << "not marked as skipped";
    EXPECT_EQ(s.stored("LevelLock"), 1);
    EXPECT_EQ(s.stored("Level"), 1);
    EXPECT_FALSE(shown(s.gm().panelLoading));
    EXPECT_FALSE(shown(s.gm().panelSkip));
    const auto log = s.logLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("nothing spent"), std::string::npos) << log[0];
    game::GameManager* still = &s.gm();
    // Half a second is well over the 0.2 of a scene change, so an unchanged manager means that
    // none was started.
    s.runFor(0.5);
    EXPECT_EQ(game::GameManager::instanceGame.get(), still) << "no scene change";
}

// The unlock is stored per room, counted from zero: room 3 uses "listHint2". It is kept apart from
// "Hints", so the hint stays open after the counter reaches 0.
TEST(StoredHint, SpendingTheLastHintUnlocksTheRoomsHintForGood) {
    GameSession s({{"LevelLock", 3}, {"Hints", 1}});
    s.enterRoom(3);
    ASSERT_TRUE(s.room().txtHints.node()->activeSelf());
    openHintPanel(s);
    s.heard();

    s.press("Show");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(s.room().numberHints, 0);
    EXPECT_FALSE(s.room().txtHints.node()->activeSelf());
    EXPECT_EQ(s.room().txtHints->text, "0");
    EXPECT_EQ(s.stored("Hints"), 0);
    EXPECT_FALSE(shown(s.gm().panelHint));
    EXPECT_EQ(s.room().numberShowHints, 1);
    EXPECT_EQ(s.stored("listHint2"), 1);
    EXPECT_TRUE(shown(s.room().panelShowHints));

    // A later visit finds the hint unlocked.
    s.press("Pause");
    // The bare name reaches the pause panel's button because find considers active nodes and the
    // win panel is not on show.
    s.press("replay");
    s.runFor(0.25);
    // Read from the reloaded room, so the 1 has outlived the room object that spent the hint.
    EXPECT_EQ(s.room().numberShowHints, 1);
}

// The badge hides at 0 and not on every spend: with 3 hints it stays up and reads 2.
TEST(StoredHint, OneOfSeveralHintsLeavesTheBadgeShowingTheRest) {
    GameSession s({{"LevelLock", 1}, {"Hints", 3}});
    s.enterRoom(1);
    openHintPanel(s);
    s.press("Show");
    EXPECT_EQ(s.stored("Hints"), 2);
    EXPECT_TRUE(s.room().txtHints.node()->activeSelf());
    EXPECT_EQ(s.room().txtHints->text, "2");
    EXPECT_EQ(s.stored("listHint0"), 1);
}

// Same rule as for skips: the stored 0 outweighs the hint held on entry. The offer still closes,
// and one line is logged.
TEST(StoredHint, ACounterEmptiedFromOutsideSpendsNothing) {
    GameSession s({{"LevelLock", 1}, {"Hints", 1}});
    s.enterRoom(1);
    s.host().prefs().setInt("Hints", 0);
    openHintPanel(s);
    s.logLines();
    s.press("Show");
    EXPECT_EQ(s.stored("Hints"), 0);
    EXPECT_EQ(s.stored("listHint0"), -1000);
    EXPECT_EQ(s.room().numberShowHints, 0);
    EXPECT_FALSE(shown(s.room().panelShowHints));
    EXPECT_FALSE(shown(s.gm().panelHint));
    EXPECT_EQ(s.logLines().size(), 1u);
}

// Both counters start at 1, so a cancel that spent anything would leave a 0 behind.
TEST(StoredCounters, CancelClosesTheOffersAndSpendsNothing) {
    GameSession s({{"LevelLock", 1}, {"Hints", 1}, {"Skips", 1}});
    s.enterRoom(1);
    openHintPanel(s);
    s.press("PanelHint/Cancel");
    EXPECT_FALSE(shown(s.gm().panelHint));
    openSkipPanel(s);
    s.press("CancelSkip");
    EXPECT_FALSE(shown(s.gm().panelSkip));
    EXPECT_EQ(s.stored("Hints"), 1);
    EXPECT_EQ(s.stored("Skips"), 1);
}

}  // namespace

// The room select as the player sees it: the grid's pictures and labels for the stored progress,
// the page it opens on, and what a press on a room button does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/menu_manager.h"
#include "game/play/game_manager.h"
#include "tests/game/navigation/game_session.h"

namespace {

using game_test::GameSession;
using game_test::Stored;

// Seeds stored progress, opens the room select and compares its 42 buttons, its opening page and
// the effect of presses with what that progress calls for. "LevelLock" is the room to play next,
// 43 once all are passed; "Int" plus a zero-based index marks a skipped room; "Level" is the room
// being played. An accepted press stores "Level" at once and the play scene follows a frame later.
// A refused press leaves both the value and the scene alone and writes one log line. Tests empty
// the sounds and log after entering, so only the press is judged.
const std::string kLocked = "room_locked", kPassed = "room_passed", kOpen = "room_open";

struct Button {
    std::string sprite;
    std::string text;
    float fontSize;
    rt::Vec3 labelPos;
};

// Finds the button by its number, which works because the room select renames its buttons on
// entry. A missing one is recorded as a failure and returned empty, so the caller goes on to the
// other rooms. The label must be the button's first child.
Button buttonOf(GameSession& s, int room) {
    rt::Node* b = s.find(std::to_string(room));
    if (!b) {
        // Buttons on the page not on show are still active: a miss is a real failure.
        ADD_FAILURE() << "no room button " << room;
        return {};
    }
    rt::Node* label = b->child(0);
    return {b->image->sprite.name, label->label->text, label->label->fontSize,
            label->localPosition};
}

// Pads to two digits: 7 gives "07", 12 gives "12".
std::string caption(int room) {
    return (room < 10 ? "0" : "") + std::to_string(room);
}

// One stored state and the whole grid expected from it. Pictures and labels are listed separately
// because a skipped room changes its picture but not its label.
struct GridCase {
    const char* what;
    Stored stored;
    // rooms whose picture is "passed" are those below `passedBelow`; `open` lists the rooms
    // that show the open picture; the rest are locked.
    int passedBelow;
    std::vector<int> open;
    std::vector<int> movedLabels;  // rooms whose label is at size 65, moved to (−10, 36)
};

class RoomSelectGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(RoomSelectGrid, ShowsEachRoomsPictureAndLabel) {
    const GridCase& c = GetParam();
    GameSession s(c.stored);
    s.enterSelect();
    for (int room = 1; room <= 42; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        const Button b = buttonOf(s, room);
        const bool open = std::find(c.open.begin(), c.open.end(), room) != c.open.end();
        const bool moved =
            std::find(c.movedLabels.begin(), c.movedLabels.end(), room) != c.movedLabels.end();
        // Open is tested first because it outranks passed. With "LevelLock" 5 and rooms 3 and 9
        // skipped, room 3 is open although it is below 5, room 4 is passed, room 6 is locked and
        // room 9 is open.
        const std::string expected = open ? kOpen : room < c.passedBelow ? kPassed : kLocked;
        EXPECT_EQ(b.sprite, expected);
        EXPECT_EQ(b.text, caption(room));
        EXPECT_EQ(b.fontSize, moved ? 65 : 70);
        if (moved) {
            EXPECT_EQ(b.labelPos.x, -10);
            EXPECT_EQ(b.labelPos.y, 36);
        } else {
            EXPECT_EQ(b.labelPos.x, 0);
            EXPECT_EQ(b.labelPos.y, 0);
        }
    }
}

// Both ends are included: range(1, 4) gives 1, 2, 3, 4. If from is greater than to, the result is
// empty.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Progress, RoomSelectGrid,
    ::testing::Values(GridCase{"first run", {}, 1, {1}, {}},
                      GridCase{"LevelLock 1", {{"LevelLock", 1}}, 1, {1}, {}},
                      GridCase{"LevelLock 5", {{"LevelLock", 5}}, 5, {5}, range(1, 4)},
                      GridCase{"LevelLock 43", {{"LevelLock", 43}}, 43, {}, range(1, 42)},
                      // A skipped room is open whatever its place; a passed one keeps its label.
                      GridCase{"skipped rooms 3 and 9, LevelLock 5",
                               {{"LevelLock", 5}, {"Int2", 1}, {"Int8", 1}},
                               5,
                               {3, 5, 9},
                               range(1, 4)}),
    [](const auto& info) {
        std::string n = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "LevelLock 5"
        // becomes "LevelLock_5". Two descriptions that differ only in punctuation would collide.
        // The cast is needed because isalnum is undefined for negative char values.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(RoomSelect, RenamesEveryButtonToItsRoomNumberAndCopiesTheSkipFlags) {
    GameSession s({{"LevelLock", 5}, {"Int4", 1}});
    s.enterSelect();
    auto* select = s.engine().find<game::MenuManager>();
    ASSERT_NE(select, nullptr);
    // Stops the test here on a wrong size, since the loop below indexes 42 entries.
    ASSERT_EQ(select->listLevel.size(), 42u);
    for (size_t i = 0; i < 42; ++i) EXPECT_EQ(select->listLevel[i]->name, std::to_string(i + 1));
    std::vector<int> flags(42, 0);
    // "Int4" belongs to list entry 4, which is room 5.
    flags[4] = 1;
    EXPECT_EQ(select->listInt, flags);
    EXPECT_EQ(select->LevelLock, 5);
    EXPECT_EQ(select->levelUnLock, 1);
}

// The page counts from 0, so 1 is the second page.
struct PageCase {
    Stored stored;
    int page;
};

class RoomSelectOpeningPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(RoomSelectOpeningPage, OpensOnTheSecondPageOnceMoreThan21RoomsAreUnlocked) {
    GameSession s(GetParam().stored);
    s.enterSelect();
    rt::Node* view = s.find("Pages");
    ASSERT_NE(view, nullptr);
    const int page = GetParam().page;
    // 21 still opens page 0 and 22 is the first value that opens page 1.
    EXPECT_EQ(view->pages->page, page);
    // Scroll and page indicator are on that page from the first frame on, not easing to it.
    EXPECT_EQ(view->pages->content->localPosition.x, -1080.0f * page);
    EXPECT_EQ(s.find("Dots/Dot1")->image->color.a, page == 0 ? 1.0f : 0.35f);
    EXPECT_EQ(s.find("Dots/Dot2")->image->color.a, page == 1 ? 1.0f : 0.35f);
}

INSTANTIATE_TEST_SUITE_P(LevelLock, RoomSelectOpeningPage,
                         ::testing::Values(PageCase{{}, 0}, PageCase{{{"LevelLock", 21}}, 0},
                                           PageCase{{{"LevelLock", 22}}, 1},
                                           PageCase{{{"LevelLock", 43}}, 1}));

TEST(RoomSelect, ALockedRoomOnlyPlaysThePressSoundAndLogsNo) {
    // With 5 as the room to play next, 6 is the first locked one. "Level" starts at 2 so that an
    // unwanted write would be seen.
    GameSession s({{"LevelLock", 5}, {"Level", 2}});
    s.enterSelect();
    s.heard();
    s.logLines();
    s.press("6");
    // A wrongly started scene change would only show after a frame.
    s.frame();
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(s.logLines(), std::vector<std::string>{"No"});
    EXPECT_EQ(s.stored("Level"), 2);
    EXPECT_EQ(s.scene(), "Select");
}

TEST(RoomSelect, AnUnlockedRoomBecomesTheCurrentRoomAndIsPlayed) {
    for (int room : {3, 5}) {  // passed, and the one to play next
        GameSession s({{"LevelLock", 5}});
        s.enterSelect();
        s.heard();
        s.press(std::to_string(room));
        EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
        EXPECT_EQ(s.stored("Level"), room);
        s.frame();
        EXPECT_EQ(s.scene(), "Play");
        // Has to stop the test on null, because the next line reads through the pointer.
        ASSERT_NE(game::GameManager::instanceGame.get(), nullptr);
        EXPECT_EQ(game::GameManager::instanceGame->level, room);
    }
}

TEST(RoomSelect, WithEveryRoomPassedTheLastRoomCanBePlayed) {
    // 43 is past the last room, so this checks that the upper limit doesn't shut out room 42.
    GameSession s({{"LevelLock", 43}});
    s.enterSelect();
    s.press("42");
    EXPECT_EQ(s.stored("Level"), 42);
}

TEST(RoomSelect, AButtonThatNamesNoRoomOnlyPlaysThePressSoundAndLogs) {
    // Covers text without a number, numbers just outside 1 to 42, signs, and trailing letters. A
    // lenient parser such as std::stoi would read "7a" as 7 and "+3" as 3, both of them unlocked
    // here.
    for (std::string name : {"x", "0", "43", "-1", "7a", "+3", ""}) {
        SCOPED_TRACE("name \"" + name + "\"");
        GameSession s({{"LevelLock", 43}, {"Level", 2}});
        s.enterSelect();
        rt::Node* button = s.find("7");
        ASSERT_NE(button, nullptr);
        // The name is changed after entering, because the room select would otherwise rename the
        // button again. From here on it is pressed through the pointer.
        button->name = name;  // a room button outside the renamed list, as broken content has
        s.heard();
        s.logLines();
        EXPECT_TRUE(s.engine().press(*button));
        s.frame();
        EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
        const auto log = s.logLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("is not a room 1 … 42"), std::string::npos) << log[0];
        EXPECT_EQ(s.stored("Level"), 2);
        EXPECT_EQ(s.scene(), "Select");
    }
}

TEST(RoomSelect, AStoredLevelLockOutsideItsRangeIsClampedAndLogged) {
    struct Case {
        int stored, used;
    };
    // The used range is 1 to 43, so 0 and -4 are raised to 1 and 99 is lowered to 43.
    for (Case c : {Case{0, 1}, Case{-4, 1}, Case{99, 43}}) {
        SCOPED_TRACE(c.stored);
        GameSession s({{"LevelLock", c.stored}});
        s.press("Play");
        s.runFor(1.0);
        const auto log = s.logLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("\"LevelLock\" " + std::to_string(c.stored) + " is outside"),
                  std::string::npos)
            << log[0];
        EXPECT_EQ(s.engine().find<game::MenuManager>()->LevelLock, c.used);
        // The first room stays playable; the stored value is left for the game to move.
        s.press("1");
        EXPECT_EQ(s.stored("Level"), 1);
        EXPECT_EQ(s.stored("LevelLock"), c.stored);
    }
}

TEST(RoomSelect, BackReturnsToTheMainMenu) {
    GameSession s;
    s.enterSelect();
    s.heard();
    s.press("back");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    s.frame();
    EXPECT_EQ(s.scene(), "Menu");
}

}  // namespace

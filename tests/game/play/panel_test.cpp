// The answer panel's open and close animation, run once per frame from the room's requests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "tests/game/play/play_session.h"

namespace play_test {
namespace {

// The backing colour of the fully open panel, dark and 80 % opaque. It is set when the opening
// ends and not blended in on the way.
constexpr rt::Color kOpenBacking{0.086f, 0.086f, 0.086f, 0.8f};

// Looks the panel up anew through the session's current room on each call.
rt::Node& panel(PlaySession& s) {
    return *s.room().panelAnswer;
}

// The scale grows by 5 a second: 0.5 after 0.1 s, and full at 0.2 s. Its z stays 0 throughout,
// even when x and y end at 1.
TEST(AnswerPanel, OpensFromRestToFullScaleAndItsDarkBackingInAboutAFifthOfASecond) {
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    // Kept from before the opening, to show that the colour does not change on the way.
    const rt::Color authored = panel(s).image->color;
    EXPECT_TRUE(s.engine().press(*s.engine().find("btn")));  // the room's open control
    EXPECT_EQ(s.gm().isPanelAnswer, 1);

    s.runFor(0.1);
    EXPECT_NEAR(panel(s).localScale.x, 0.5f, 1e-4);
    EXPECT_EQ(panel(s).localScale.z, 0);
    EXPECT_EQ(panel(s).image->color, authored) << "the colour waits for the panel to open";

    s.runFor(0.1 + 2 * kFrame);  // 5 × dt passes 1.02 on the 13th frame
    EXPECT_EQ(s.gm().isPanelAnswer, 0);
    EXPECT_EQ(panel(s).localScale, (rt::Vec3{1, 1, 0}));
    EXPECT_EQ(panel(s).image->color, kOpenBacking);
}

// The backing goes at the first frame while the scale has only fallen by 5/60, to about 0.917. The
// 0.25 s after that are 15 frames, more than the rest of the close needs.
TEST(AnswerPanel, ClosingTurnsTheBackingTransparentAtOnceAndScalesDownToZero) {
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    s.gm().isPanelAnswer = 1;
    s.runFor(0.3);
    s.gm().isPanelAnswer = 2;
    s.frame();
    EXPECT_EQ(panel(s).image->color.a, 0);
    EXPECT_NEAR(panel(s).localScale.x, 1 - 5 * kFrame, 1e-4);
    s.runFor(0.25);
    EXPECT_EQ(s.gm().isPanelAnswer, 0);
    EXPECT_EQ(panel(s).localScale, (rt::Vec3{0, 0, 0}));
}

// Six frames open the panel to 0.5, and one frame of closing takes it to 25/60, about 0.417. A
// close that started over from full scale would read about 0.917.
TEST(AnswerPanel, ANewRequestGoesOnFromTheCurrentScale) {
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    s.gm().isPanelAnswer = 1;
    s.runFor(6 * kFrame);  // half open
    s.gm().isPanelAnswer = 2;
    s.frame();
    EXPECT_NEAR(panel(s).localScale.x, 5 * 5 * kFrame, 1e-4);
}

// The button still takes the press, but once the room is won no open request comes of it.
TEST(AnswerPanel, TheSolvedRoomDoesNotOpenIt) {
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    s.gm().checklv9();
    EXPECT_TRUE(s.engine().press(*s.engine().find("btn")));
    EXPECT_EQ(s.gm().isPanelAnswer, 0);
}

// Which of a room's controls the fully open panel must switch on: the drop target `lip` or the
// slot wheels.
struct RoomCase {
    int room;
    bool lipFollowsPanel, pagesFollowPanel;
};

class PanelRooms : public ::testing::TestWithParam<RoomCase> {};

// Rooms 4 and 5 take drops on `lip`, room 37 turns its slot wheels, only while fully open.
TEST_P(PanelRooms, ThePanelSwitchesTheRoomsControlsWhenFullyOpenAndClosed) {
    // The two controls come on together but go off at different times. Halfway open both are off,
    // the wheels stop with the first frame of the close, and `lip` goes off only when the close
    // has finished.
    const RoomCase c = GetParam();
    PlaySession s({{"Level", c.room}, {"LevelLock", c.room}});
    auto lipOn = [&] { return s.room().lip->trigger->enabled; };
    auto pagesOn = [&] {
        // A slot without wheels has no `pages`, which counts as switched off.
        rt::Node* slot = s.room().level9[0].get();
        return slot->pages ? slot->pages->enabled : false;
    };
    s.gm().isPanelAnswer = 1;
    s.runFor(0.1);
    EXPECT_FALSE(lipOn());
    EXPECT_FALSE(pagesOn());
    s.runFor(0.2);
    EXPECT_EQ(lipOn(), c.lipFollowsPanel);
    EXPECT_EQ(pagesOn(), c.pagesFollowPanel);

    s.gm().isPanelAnswer = 2;
    s.frame();
    EXPECT_FALSE(pagesOn()) << "the wheels stop at the first frame of the close";
    EXPECT_EQ(lipOn(), c.lipFollowsPanel) << "lip stays on until the panel is closed";
    s.runFor(0.3);
    EXPECT_FALSE(lipOn());
}

// Room 10 has neither control tied to the panel, so it shows that opening the panel does not
// switch them on everywhere.
INSTANTIATE_TEST_SUITE_P(Rooms, PanelRooms,
                         ::testing::Values(RoomCase{4, true, false}, RoomCase{5, true, false},
                                           RoomCase{37, false, true}, RoomCase{10, false, false}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

}  // namespace
}  // namespace play_test

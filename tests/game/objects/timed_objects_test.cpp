// Timed objects and dial state (room 21): a puff that is gone half a second after it comes
// alive, a glint that hides after more than half a second on show, and the dials' reset.

#include <gtest/gtest.h>

#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

// The room, and with it the puff, came alive when the play scene loaded; RoomPlay has run one
// frame since.
TEST(Puff, IsGoneHalfASecondAfterItCameAlive) {
    RoomPlay r(21);
    r.runFor(0.5 - 2 * kFrame);
    EXPECT_NE(r.engine().find("Puff"), nullptr) << "29 frames in";
    r.frame();
    EXPECT_EQ(r.engine().find("Puff"), nullptr) << "30 frames in";
}

TEST(Puff, FollowsTheStoredSoundSwitchFromTheStart) {
    for (int sound : {0, 1}) {
        RoomPlay r(21, {{"Sound", sound}});
        EXPECT_EQ(r.node("Puff").audio->mute, sound != 0) << "stored Sound " << sound;
    }
}

// Element 6 of the room is a glint that "6" shows and "back6" hides. Frames of 1/8 second add
// up exactly, so half a second on show is exactly four frames.
TEST(Glint, HidesOnlyOnceItHasBeenShownForMoreThanHalfASecond) {
    RoomPlay r(21);
    rt::Node& glint = *r.room().listElement[5];
    r.press("6");
    for (int i = 1; i <= 4; ++i) {
        r.frame(0.125f);
        EXPECT_TRUE(glint.activeSelf()) << i * 0.125 << " s shown";
    }
    r.frame(0.125f);
    EXPECT_FALSE(glint.activeSelf());

    r.press("6");
    for (int i = 1; i <= 4; ++i) {
        r.frame(0.125f);
        EXPECT_TRUE(glint.activeSelf()) << "shown again, it counts from 0: " << i * 0.125;
    }
    r.frame(0.125f);
    EXPECT_FALSE(glint.activeSelf());
}

TEST(Glint, KeepsThePartTimeWhileHiddenByOthers) {
    RoomPlay r(21);
    rt::Node& glint = *r.room().listElement[5];
    r.press("6");
    r.frame(0.125f);
    r.frame(0.125f);
    r.press("back6");
    r.runFor(2);
    r.press("6");
    r.frame(0.125f);
    r.frame(0.125f);
    EXPECT_TRUE(glint.activeSelf()) << "0.5 s in all";
    r.frame(0.125f);
    EXPECT_FALSE(glint.activeSelf());
}

TEST(Dials, ADialOfRoom4StartsAtRestAndOthersKeepTheirState) {
    RoomPlay r(21);
    EXPECT_EQ(r.node("Dial4").animator->getInteger("int"), 0);
    EXPECT_EQ(r.node("Dial7").animator->getInteger("int"), 2);
}

}  // namespace
}  // namespace room_test

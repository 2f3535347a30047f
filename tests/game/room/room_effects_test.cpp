// The room's per-frame effects: the lip sweep, the "ani8" flight and room 4's hold timer. The
// element reveal and the draggable items that switch them on come later; here the test sets
// `count` and `number` the way those handlers do.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/store/pref_store.h"
#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;

float lipFill(RoomSession& s) {
    return s.node("Lip").image->fill;
}

struct SweepCase {
    float dt;
    bool emptying;
};

class LipSweep : public ::testing::TestWithParam<SweepCase> {};

// `count` 3 runs the sweep and `start` picks its direction: false fills, true empties. On arrival
// the handler sets `count` to 0 and flips `start`, so the next sweep would go the other way. The
// fill is compared exactly, which means an overshooting frame must be clamped: at 0.3 s a frame
// the sweep ends on frame 4, after 1.2 s, with the fill at 1 and not 1.2.
TEST_P(LipSweep, EndsExactlyFullOrEmptyWhateverTheFrameTime) {
    const SweepCase c = GetParam();
    RoomSession s(14);
    s.node("Lip").image->fill = c.emptying ? 1 : 0;
    s.room().start = c.emptying;
    s.room().count = 3;
    int frames = 0;
    // The frame limit turns a sweep that does not finish into a failed expectation instead of an
    // endless loop.
    while (s.room().count == 3 && frames < 1000) {
        s.frames(1, c.dt);
        ++frames;
    }
    EXPECT_EQ(s.room().count, 0);
    EXPECT_EQ(lipFill(s), c.emptying ? 0.0f : 1.0f);
    EXPECT_EQ(s.room().start, !c.emptying);
    // One full sweep per second, ended by the first frame that gets there (within rounding).
    EXPECT_NEAR(frames * c.dt, 1.0f, c.dt + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(RoomEffects, LipSweep,
                         ::testing::Values(SweepCase{1.0f / 60, false}, SweepCase{1.0f / 60, true},
                                           SweepCase{0.3f, false}, SweepCase{0.3f, true},
                                           SweepCase{0.7f, false}, SweepCase{0.7f, true},
                                           SweepCase{1.5f, false}, SweepCase{1.5f, true}));

TEST(RoomEffects, AFullSweepRevealsLipsChildOnlyWhenStartlv34IsSet) {
    for (bool startlv34 : {false, true}) {
        RoomSession s(14);
        s.room().startlv34 = startlv34;
        s.room().count = 3;
        s.sounds();
        // A little longer than the one-second sweep, so `count` must be back at 0 before the
        // reveal is judged.
        s.wait(1.1);
        ASSERT_EQ(s.room().count, 0);
        EXPECT_EQ(s.engine().find("LipReveal") != nullptr, startlv34) << startlv34;
        EXPECT_EQ(s.sounds(), startlv34 ? std::vector<int>{6} : std::vector<int>{}) << startlv34;
    }
}

rt::Vec3 worldOf(RoomSession& s, const std::string& name) {
    return s.node(name).worldPosition();
}

float distance(rt::Vec3 a, rt::Vec3 b) {
    const rt::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// At 20 units a second, a 0.05 s frame covers one unit. The distance is about 5.66, so five frames
// leave 0.66 and the sixth reaches the target. Landing hides ani8, reveals the child and sets
// `count` back to 0.
TEST(RoomEffects, Ani8FliesStraightToDarkAt20UnitsASecondAndRevealsItsChild) {
    RoomSession s(14);
    const rt::Vec3 target = worldOf(s, "Dark");
    const float before = distance(worldOf(s, "ani8"), target);  // 4√2 world units
    s.room().count = 1;
    s.frames(5, 0.05f);  // one world unit a frame
    EXPECT_NEAR(distance(worldOf(s, "ani8"), target), before - 5, 1e-4);
    EXPECT_EQ(s.engine().find("DarkReveal"), nullptr);
    s.frames(1, 0.05f);  // lands
    EXPECT_EQ(s.engine().find("ani8"), nullptr);
    EXPECT_NE(s.engine().find("DarkReveal"), nullptr);
    EXPECT_EQ(s.room().count, 0);
}

TEST(RoomEffects, OtherCountsAndAPausedGameMoveNothing) {
    RoomSession s(14);
    const rt::Vec3 ani8 = worldOf(s, "ani8");
    s.room().count = 4;
    s.wait(0.5);
    EXPECT_EQ(lipFill(s), 0.0f);
    EXPECT_EQ(worldOf(s, "ani8"), ani8);

    // wait() still steps frames while timeScale is 0. `count` keeping its 1 or 3 shows that the
    // effect is held back, not finished or dropped.
    s.engine().timeScale = 0;
    for (int count : {1, 3}) {
        s.room().count = count;
        s.wait(0.5);
        EXPECT_EQ(s.room().count, count);
    }
    EXPECT_EQ(lipFill(s), 0.0f);
    EXPECT_EQ(worldOf(s, "ani8"), ani8);
}

// Room 4 with frames of a quarter second, so the held time is exact.
class HoldTimer : public ::testing::Test {
  protected:
    HoldTimer() : s(4) {}
    // The timer runs while `number` is 1. Calling this again without a release carries on the same
    // hold, because `number` does not change in between.
    void hold(int frames) {
        s.room().number = 1;
        s.frames(frames, 0.25f);
    }
    // The frame is needed: the timer has to see a value other than 1 before the next hold sets it
    // back.
    void release() {
        s.room().number = 2;
        s.frames(1, 0.25f);
    }
    bool solved() const { return s.play().gameOver; }
    // Uses findAny because the panel may be inactive, and find() would then return null.
    rt::Color noticeColour() { return s.engine().findAny("PanelAnswer1")->image->color; }

    RoomSession s;
};

// The limit is strict: four frames make exactly 1.0 s and do not solve the room, while the fifth
// makes 1.25 s and does. Solving also sets `number` back to 0.
TEST_F(HoldTimer, AHoldOfMoreThanOneSecondTurnsThePanelGreenAndSolvesTheRoom) {
    const rt::Color authored = noticeColour();
    hold(4);  // exactly 1 s: not yet
    EXPECT_FALSE(solved());
    EXPECT_EQ(noticeColour(), authored);
    s.frames(1, 0.25f);
    EXPECT_TRUE(solved());
    EXPECT_EQ(noticeColour(), (rt::Color{0, 1, 0, 1}));
    EXPECT_EQ(s.room().number, 0);
}

// Without the restart the two holds would add up to 0.75 + 1.0 = 1.75 s and solve the room before
// the last frame.
TEST_F(HoldTimer, AReleaseStartsTheCountAgain) {
    hold(3);
    release();
    hold(4);
    EXPECT_FALSE(solved());
    s.frames(1, 0.25f);
    EXPECT_TRUE(solved());
}

TEST_F(HoldTimer, AHoldAfterTheWinDoesNotWinAgain) {
    hold(5);
    ASSERT_TRUE(solved());
    release();
    // Eight frames are 2 s, twice what a first win needs, so a timer that still ran would win
    // again and raise "Rate" past 2.
    hold(8);
    s.wait(4);  // past the win sequence's rating step
    EXPECT_EQ(s.engine().prefs().getInt("Rate", 1), 2) << "the win was counted once";
}

TEST_F(HoldTimer, StandsStillWhileThePlayerPauses) {
    hold(3);
    s.engine().timeScale = 0;
    // Twenty frames would add 5 s if the pause were ignored. Afterwards two frames take the held
    // time from 0.75 to 1.25 s; one would stop at exactly 1.0, which is not enough.
    s.frames(20, 0.25f);
    EXPECT_FALSE(solved());
    s.engine().timeScale = 1;
    s.frames(2, 0.25f);
    EXPECT_TRUE(solved());
}

TEST(RoomEffects, TheHoldTimerRunsOnlyInRoom4) {
    RoomSession s(14);
    s.room().number = 1;
    s.wait(2);
    EXPECT_FALSE(s.play().gameOver);
    // In room 4 the win sets `number` back to 0, so the untouched 1 shows that the timer did
    // nothing here.
    EXPECT_EQ(s.room().number, 1);
}

}  // namespace

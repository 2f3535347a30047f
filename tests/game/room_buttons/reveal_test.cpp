// The element reveal: every name the handler acts on, the delayed animation steps, the screws,
// and the two per-frame effects it starts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

// Alpha is 0 but the colour channels stay 1, so comparing a screw's mark with this checks the
// whole colour and not merely that the mark is invisible.
constexpr rt::Color kTransparentWhite{1, 1, 1, 0};

// Elements are numbered from 1 as the controls are, while the list starts at 0: element 6 is entry
// 5. A number outside the list makes at() throw, and 0 does too because the cast turns -1 into a
// huge index.
rt::Node& element(RoomPlay& r, int j) {
    return *r.room().listElement.at(static_cast<size_t>(j - 1));
}

// Looks the node up with anyNode, so the state can be read even while the node is hidden.
int animInt(RoomPlay& r, const std::string& name) {
    return r.anyNode(name).animator->getInteger("int");
}

TEST(Reveal, NumbersShowTheirElementAndBackHidesIt) {
    RoomPlay r(21);
    for (int j = 1; j <= 6; ++j) {
        r.press("back" + std::to_string(j));
        EXPECT_FALSE(element(r, j).activeSelf()) << "hiding a hidden element " << j;
        r.press(std::to_string(j));
        EXPECT_TRUE(element(r, j).activeSelf()) << j;
        r.press(std::to_string(j));
        EXPECT_TRUE(element(r, j).activeSelf()) << "showing a shown element " << j;
        r.press("back" + std::to_string(j));
        EXPECT_FALSE(element(r, j).activeSelf()) << j;
    }
    // The loop left element 1 hidden, so finding it shown afterwards can only come from this
    // press.
    r.press("bonsai");
    EXPECT_TRUE(element(r, 1).activeSelf());
    // Six elements with four presses each, plus "bonsai", make 25 presses. Each plays slot 0 and
    // nothing else, including those that find the element already in the wanted state.
    EXPECT_EQ(r.sounds(), std::vector<int>(25, 0));
}

TEST(Reveal, ChildrenAndTheHintPicture) {
    RoomPlay r(21);
    r.press("9");
    EXPECT_TRUE(r.node("9").child(0)->activeSelf());
    // Checked before "11" is pressed, to show that "9" reveals its own child and leaves the other
    // one hidden.
    EXPECT_FALSE(r.node("11").child(0)->activeSelf());
    r.press("11");
    EXPECT_TRUE(r.node("11").child(0)->activeSelf());
    r.press("10");
    EXPECT_EQ(r.node("10").image->sprite.name, "hint_room21");
}

TEST(Reveal, KeepsWorkingAfterTheWin) {
    RoomPlay r(21);
    // Wins the room by a direct call instead of a solution. The ASSERT matters because without a
    // win the press below would prove nothing.
    r.gm().checklv9();
    ASSERT_TRUE(r.gm().gameOver);
    r.press("3");
    EXPECT_TRUE(element(r, 3).activeSelf());
}

// "ani1" and "ani2" start the control's animation with a sound chosen by room.
struct SoundCase {
    int room;
    // The slots expected from one press, in playing order, starting with the press sound in slot
    // 0.
    std::vector<int> sounds;
};

class AnimationSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AnimationSound, Ani1PlaysTheRoomsSoundAndStartsItsAnimation) {
    RoomPlay r(GetParam().room);
    // The animator has to start switched off, or finding it enabled after the press would not show
    // that the press did it.
    ASSERT_FALSE(r.node("ani1").animator->enabled);
    r.press("ani1");
    EXPECT_TRUE(r.node("ani1").animator->enabled);
    EXPECT_EQ(r.sounds(), GetParam().sounds);
}

// The same control adds slot 6 in room 21 and slot 8 in room 34. In room 33 it adds no sound, yet
// its animation must still start.
INSTANTIATE_TEST_SUITE_P(ByRoom, AnimationSound,
                         ::testing::Values(SoundCase{21, {0, 6}}, SoundCase{34, {0, 8}},
                                           SoundCase{33, {0}}));

// The delayed steps: the "int" right after the press, just before the wait ends, and after.
struct StepCase {
    const char* press;
    // The node whose "int" is read, which may differ from the one pressed: "ani5" drives the
    // animator of "ani6".
    const char* animated;
    int atOnce, after;
    double wait;
    std::vector<int> sounds;
};

class DelayedStep : public ::testing::TestWithParam<StepCase> {};

// The two checks close in on the moment of change. For a wait of 0.5 s, which is 30 frames, the
// first comes after 28 frames and must still find the old state; two frames later the new one must
// be there.
TEST_P(DelayedStep, SetsItsStateAndTheNextOneAfterTheWait) {
    const StepCase& c = GetParam();
    RoomPlay r(21);
    r.press(c.press);
    EXPECT_EQ(animInt(r, c.animated), c.atOnce);
    EXPECT_EQ(r.sounds(), c.sounds);
    r.runFor(c.wait - 2 * kFrame);
    EXPECT_EQ(animInt(r, c.animated), c.atOnce) << "just before the wait ends";
    r.runFor(2 * kFrame);
    EXPECT_EQ(animInt(r, c.animated), c.after);
}

// "ani5" and "ani6" work one animator with separate pairs of states, 3 then 4 and 1 then 2, so a
// mix-up between them shows. "8" waits a whole second and adds nothing to the press sound.
INSTANTIATE_TEST_SUITE_P(Names, DelayedStep,
                         ::testing::Values(StepCase{"ani3", "ani3", 1, 0, 0.5, {0, 7}},
                                           StepCase{"ani4", "ani4", 1, 0, 0.5, {0, 7}},
                                           StepCase{"ani5", "ani6", 3, 4, 0.5, {0, 4}},
                                           StepCase{"ani6", "ani6", 1, 2, 0.5, {0, 4}},
                                           StepCase{"8", "8", 1, 0, 1.0, {0}}));

TEST(Reveal, EightTakesNoPressDuringItsSecondOfAnimation) {
    RoomPlay r(21);
    r.press("8");
    EXPECT_FALSE(r.node("8").button->enabled);
    r.runFor(0.5);
    // Halfway through the wait the control is still on show but its button is disabled, so the
    // press is refused and must not restart the wait: the state is back at 0 half a second later.
    EXPECT_FALSE(r.press("8"));
    r.runFor(0.5);
    EXPECT_EQ(animInt(r, "8"), 0);
    EXPECT_TRUE(r.node("8").button->enabled);
    EXPECT_TRUE(r.press("8"));
    EXPECT_EQ(animInt(r, "8"), 1);
}

// The count field is 3 while a sweep runs and 0 when it has ended. The first press only finishes a
// fill that was already full, so a second press is needed to watch the picture empty.
TEST(Reveal, SevenRunsOneSweepOfTheLip) {
    RoomPlay r(21);
    rt::ImageView& lip = *r.room().lip->image;
    r.press("7");
    EXPECT_EQ(r.room().count, 3);
    r.frame();
    EXPECT_EQ(r.room().count, 0) << "the picture was full: the filling sweep ends at once";
    EXPECT_TRUE(r.room().start);
    r.press("7");
    r.runFor(0.5);
    // The fill drops by 1 a second, so half a second leaves 0.5. One frame changes it by about
    // 0.017, and the tolerance of 0.02 allows for being one frame off.
    EXPECT_NEAR(lip.fill, 0.5f, 0.02f);
    // Together with the first half second this makes 1.1 s, past the end of the sweep, so the fill
    // must stop at exactly 0 and not run below it.
    r.runFor(0.6);
    EXPECT_EQ(lip.fill, 0);
    EXPECT_EQ(r.room().count, 0);
}

TEST(Reveal, Ani7FreesTheBirdAndAni8SendsItToTheDark) {
    RoomPlay r(21);
    r.press("ani7");
    rt::Node& cage = r.anyNode("ani7");
    EXPECT_TRUE(cage.animator->enabled);
    EXPECT_FALSE(cage.child(0)->activeSelf());
    EXPECT_EQ(r.sounds(), (std::vector<int>{0, 8}));
    // node() throws for a hidden node, so this lookup also checks that the bird is on show once
    // the cage is open.
    rt::Node& bird = r.node("ani8");
    // Hidden by hand so that a second press on the cage would be caught if it showed the bird
    // again.
    bird.setActive(false);
    r.press("ani7");
    EXPECT_EQ(r.sounds(), (std::vector<int>{0})) << "the open cage: the press sound only";
    EXPECT_FALSE(bird.activeSelf()) << "a second tap frees no second bird";
    // A press finds only nodes on show, so the bird has to be back before "ani8" can be pressed.
    bird.setActive(true);

    r.press("ani8");
    EXPECT_EQ(r.room().count, 1);
    // Without gravity, physics leaves the bird where the game puts it, so the flight to the dark
    // is not disturbed by a fall.
    EXPECT_EQ(bird.body->mass, 0);
    EXPECT_EQ(bird.body->gravityScale, 0);
    EXPECT_TRUE(bird.trigger->isTrigger);
    EXPECT_FALSE(bird.button->enabled);
    r.runFor(1);
    EXPECT_FALSE(bird.activeSelf()) << "the bird reached the dark";
    EXPECT_TRUE(r.room().dark->child(0)->activeSelf());
}

// Both effects share the count field. Alone, the sweep runs at 3 and the flight at 1; pressing
// "ani8" during a sweep brings the count to 4, at which neither moves.
TEST(Reveal, Ani8DuringASweepStopsBothEffects) {
    RoomPlay r(21);
    r.press("ani7");
    r.press("7");
    r.frame();  // the full picture's filling sweep ends at once; the next one empties it
    r.press("7");
    r.frame();
    ASSERT_EQ(r.room().count, 3);
    // Fill and position are taken just before the press and compared exactly half a second later,
    // since even one frame of either effect would change them.
    const float fill = r.room().lip->image->fill;
    const rt::Vec3 at = r.node("ani8").worldPosition();
    r.press("ani8");
    EXPECT_EQ(r.room().count, 4);
    r.runFor(0.5);
    EXPECT_EQ(r.room().lip->image->fill, fill);
    EXPECT_EQ(r.node("ani8").worldPosition(), at);
}

// Room 33: a vent cover held by four screws; element 1 is the vent (named "1"), child 1 its
// cover, children 2 … 5 the screws' marks.
class Screws : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(Screws, EachComesOutOnceAndTheFourthDropsTheCover) {
    RoomPlay r(33);
    rt::Node& vent = element(r, 1);
    rt::Node& cover = *vent.child(1);
    // A copy, not a reference, so it keeps the starting place after the cover has moved.
    const rt::Vec3 coverAt = cover.localPosition;
    const std::vector<int>& order = GetParam();
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string screw = "screws" + std::to_string(order[i]);
        // Fetched before the press because node() cannot find the control once it is hidden. The
        // reference stays usable, as the node is only switched off.
        rt::Node& control = r.node(screw);
        ASSERT_TRUE(r.press(screw));
        EXPECT_FALSE(control.activeSelf()) << screw << " is out, and removed once";
        EXPECT_FALSE(r.press(screw));
        // Screw k has its mark at child k + 1, because child 1 is the cover: screw 4 clears child
        // 5.
        EXPECT_EQ(vent.child(order[i] + 1)->image->color, kTransparentWhite);
        const bool last = i + 1 == order.size();
        EXPECT_EQ(r.sounds(), last ? (std::vector<int>{0, 8}) : std::vector<int>{0}) << screw;
        EXPECT_EQ(cover.animator->enabled, last) << screw;
        EXPECT_EQ(cover.localPosition, last ? (rt::Vec3{-528, -397, 0}) : coverAt) << screw;
    }
    EXPECT_EQ(r.room().number, 4);
}

// The orders end with screws 4, 3 and 2, so the cover must drop on the number of screws taken out
// and not on one particular screw.
INSTANTIATE_TEST_SUITE_P(AnyOrder, Screws,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4},
                                           std::vector<int>{4, 2, 1, 3},
                                           std::vector<int>{3, 4, 1, 2}));

}  // namespace
}  // namespace room_test

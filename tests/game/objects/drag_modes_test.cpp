// The three drag modes, the magnifiers (room 22), the torch (room 20) and the drops that act
// (room 38), dragged with the pointer as the player's finger moves. A free item (mode 2 or
// more) hangs 2 world units, 384 canvas units, above the finger, so the finger stops that far
// below a target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/element_items.h"
#include "game/objects/items.h"
#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

// One world unit is 192 canvas units, so the 2 units of lift make 384. under() takes it off a
// target's height, and the first test adds it back to the finger's.
constexpr float kLift = 384;
constexpr rt::Color kLit{1, 1, 1, 1};
// The tint of the room's dark image while nothing is held. Letting go of the torch leaves a third
// colour instead, white with alpha 0.
constexpr rt::Color kDim{0.65f, 0.65f, 0.65f, 1};

// Gives the finger position that puts a held free item exactly on `target`. A target at canvas y
// 100 gives a finger at y −284, and the lift of 384 brings the item back up to 100. The target's
// position is read at the time of the call, so a target that moves later is missed.
rt::Vec2 under(RoomPlay& r, const std::string& target) {
    const rt::Vec2 at = r.node(target).canvasPosition().xy();
    return {at.x, at.y - kLift};
}

// With the finger at (200, −700) the item hangs at (200, −316). Let go there, it is over no
// target, so `start` stays false, the item goes home and the dark comes back.
TEST(FreeDrag, AnItemHangsAboveTheFingerAndReturnsWhenDroppedOnNothing) {
    RoomPlay r(22);
    rt::Node& spare = r.node("Spare");
    // Read before the press, because the item's position follows the finger from then on.
    const rt::Vec3 home = spare.localPosition;
    r.pointerDownOn("Spare");
    EXPECT_EQ(r.room().dark->image->color, kLit) << "the dark lifts while an item is held";
    r.moveTo({200, -700});
    EXPECT_FLOAT_EQ(spare.canvasPosition().x, 200);
    EXPECT_FLOAT_EQ(spare.canvasPosition().y, -700 + kLift);
    r.release();
    EXPECT_EQ(spare.localPosition, home);
    EXPECT_EQ(r.room().dark->image->color, kDim);
    EXPECT_FALSE(spare.get<game::Items>()->start);
}

// The limits are in the slider's local x, while the finger moves in canvas units. Finger x 350
// gives local x 50, so the rail's origin lies at canvas x 300. Finger x 900 would give 600 and is
// held at 140, and −900 is held at −140.
TEST(Slider, StopsAt140EitherSideAndSitsOnItsRail) {
    RoomPlay r(22);
    rt::Node& slider = r.node("Slider");
    // The start at y 40 makes the later y of 0 meaningful: it shows that the drag itself put the
    // slider on its rail. If the template already had y 0, the check would prove nothing.
    ASSERT_EQ(slider.localPosition.y, 40) << "the slider starts off its rail";
    r.drag("Slider", {{900, -650}});
    EXPECT_EQ(slider.localPosition, (rt::Vec3{140, 0, 0}));
    r.drag("Slider", {{-900, -650}});
    EXPECT_EQ(slider.localPosition, (rt::Vec3{-140, 0, 0}));
    r.drag("Slider", {{350, -900}});
    EXPECT_FLOAT_EQ(slider.localPosition.x, 50) << "inside the limits it follows the finger";
    EXPECT_FLOAT_EQ(slider.canvasPosition().y, -650) << "and keeps its height";
}

// This mode applies no lift and takes only the finger's x: the finger ends at y −800 while the
// sledge stays at y −300. Unlike a free item it does not go home when let go.
TEST(SidewaysDrag, StaysWhereLetGo) {
    RoomPlay r(22);
    rt::Node& sledge = r.node("Sledge");
    r.drag("Sledge", {{100, -800}});
    EXPECT_FLOAT_EQ(sledge.canvasPosition().x, 100);
    EXPECT_FLOAT_EQ(sledge.canvasPosition().y, -300) << "and keeps its height";
}

// Every mode answers the finger: the drag sound on the first frame it holds the item, finger
// still, once a press; a quick tap that no frame held is felt as it lets go.
class DragSound : public ::testing::TestWithParam<const char*> {};

// Each call of sounds() returns what has played since the call before it, so the expected lists
// hold only the new sounds. Both a still hold and a moving one must add nothing after the first
// held frame.
TEST_P(DragSound, PlaysOnTheFirstHeldFrameOfEachPress) {
    RoomPlay r(22);
    const std::string item = GetParam();
    r.pointerDownOn(item);
    EXPECT_EQ(r.sounds(), std::vector<int>{}) << "not on the press itself";
    r.frame();
    EXPECT_EQ(r.sounds(), std::vector<int>{14}) << "the first held frame, finger still";
    r.runFor(0.2);
    r.moveTo({100, -800});
    EXPECT_EQ(r.sounds(), std::vector<int>{}) << "no more while held";
    r.release();
    r.runFor(0.2);
    r.drag(item, {{0, -800}});
    EXPECT_EQ(r.sounds(), std::vector<int>{14}) << "again on the next press";
}

// Press and release come with no frame between them, so the per-frame path has no chance to play
// the sound and the release has to. Together with the test above this pins one sound to each
// press, whichever path plays it.
TEST_P(DragSound, PlaysOnAQuickTapThatNoFrameHeld) {
    RoomPlay r(22);
    r.pointerDownOn(GetParam());
    r.release();
    EXPECT_EQ(r.sounds(), std::vector<int>{14});
}

// One item for each drag mode: the sledge goes sideways, the slider runs between limits and the
// spare is free. The last argument makes the item's name the end of the test's name, so a failure
// tells which mode broke.
INSTANTIATE_TEST_SUITE_P(Modes, DragSound, ::testing::Values("Sledge", "Slider", "Spare"),
                         [](const auto& info) { return std::string(info.param); });

// The pose expected while an item is held and after it is let go. `scaleAfter` is meant for x and
// y, with z at 1, and `animatorAfter` counts only for an item that has an animator.
struct PoseCase {
    const char* item;
    float rotationHeld, scaleHeld;
    float rotationAfter, scaleAfter;
    bool animatorAfter;
};

class MagnifierPose : public ::testing::TestWithParam<PoseCase> {};

// The held pose is checked right after the press, before any frame has run, so the press itself
// must set it. The release must then bring rotation, scale and animator to their resting values.
TEST_P(MagnifierPose, PressAndReleaseSetTheItemsPoseByItsLevel) {
    const PoseCase& c = GetParam();
    RoomPlay r(22);
    rt::Node& item = r.node(c.item);
    r.pointerDownOn(c.item);
    EXPECT_FLOAT_EQ(item.rotation, c.rotationHeld);
    EXPECT_FLOAT_EQ(item.localScale.x, c.scaleHeld);
    r.moveTo({item.canvasPosition().x, -800});
    r.release();
    EXPECT_FLOAT_EQ(item.rotation, c.rotationAfter);
    EXPECT_EQ(item.localScale, (rt::Vec3{c.scaleAfter, c.scaleAfter, 1}));
    // Not each of the items needs an animator, so the check is skipped where there is none.
    if (item.animator) {
        EXPECT_EQ(item.animator->enabled, c.animatorAfter);
    }
}

// The magnifier, for example, turns to −80 at full scale when pressed, then goes back to rotation
// 0 and scale 0.3 when let go. The spare differs in both states: it is held at 0.5 and rests at
// 0.65.
INSTANTIATE_TEST_SUITE_P(Levels, MagnifierPose,
                         ::testing::Values(PoseCase{"Magnifier", -80, 1, 0, 0.3f, false},
                                           PoseCase{"MapGlass", 0, 1, 0, 0.65f, false},
                                           PoseCase{"Torch", 30, 1, 0, 1, false},
                                           PoseCase{"Spare", 0, 0.5f, 0, 0.65f, false}));

// The fine print is the label of the stamp's first child. It grows from 10 to 50 while the glass
// is over the stamp and shrinks back once the glass is let go; both sizes are read after a frame
// has run.
TEST(Magnifier, EnlargesTheFinePrintWhileOverIt) {
    RoomPlay r(22);
    rt::TextLabel& print = *r.node("Stamp").child(0)->label;
    r.pointerDownOn("Magnifier");
    r.moveTo(under(r, "Stamp"));
    r.frame();
    EXPECT_EQ(print.fontSize, 50);
    game::Items& glass = *r.node("Magnifier").get<game::Items>();
    // `start` tells whether the glass is over a target now, and `ball` which target it was. Since
    // `ball` outlives the release, code that uses it has to look at `start` first.
    EXPECT_TRUE(glass.start);
    EXPECT_EQ(glass.ball.get(), &r.node("Stamp"));
    r.release();
    r.frame();
    EXPECT_EQ(print.fontSize, 10);
    EXPECT_FALSE(glass.start);
    EXPECT_EQ(glass.ball.get(), &r.node("Stamp")) << "the last target is kept";
}

// The torch (room 20) lights scratched digits big enough to read on a phone, chimes the first
// time each one is found, and its light goes out when it is let go.
TEST(Torch, LightsEachDigitBigChimesOnEachFirstFindAndGoesOutWhenLetGo) {
    RoomPlay r(22);
    rt::TextLabel& first = *r.node("Stamp").child(0)->label;
    rt::TextLabel& second = *r.node("Stamp2").child(0)->label;
    r.pointerDownOn("Torch");
    EXPECT_EQ(r.room().dark->image->color, kLit) << "the light is on while the torch is held";
    r.frame();
    r.sounds();  // the drag sound of the first held frame
    r.moveTo(under(r, "Stamp"));
    r.frame();
    EXPECT_EQ(first.fontSize, 84);
    EXPECT_EQ(r.sounds(), std::vector<int>{6}) << "the first find chimes";
    // With the finger at (0, −800) the torch hangs at (0, −416), away from the stamp.
    r.moveTo({0, -800});
    r.frame();
    EXPECT_EQ(first.fontSize, 3) << "out of the light it is a speck again";
    r.moveTo(under(r, "Stamp"));
    r.frame();
    EXPECT_EQ(first.fontSize, 84);
    EXPECT_EQ(r.sounds(), std::vector<int>{}) << "a digit found before does not chime again";
    // The torch goes straight from one digit to the other, so the second chime shows that finds
    // are remembered per digit and not once for the whole torch.
    r.moveTo(under(r, "Stamp2"));
    r.frame();
    EXPECT_EQ(second.fontSize, 84);
    EXPECT_EQ(r.sounds(), std::vector<int>{6}) << "another digit is a find of its own";
    r.release();
    r.frame();
    EXPECT_EQ(second.fontSize, 3);
    EXPECT_EQ(r.room().dark->image->color, (rt::Color{1, 1, 1, 0})) << "no glow left on the tray";
}

// The drop does the work here: letting the key go over the lock swaps the sprite, hides the lock's
// first child and enables its button. Only after that does a press on the lock get through and end
// the game.
TEST(Drop, TheKeyOpensTheLockWhichThenOpensTheRoom) {
    RoomPlay r(38);
    EXPECT_FALSE(r.press("open")) << "the lock takes no press before the key";
    // Empties the sound list, so that anything the refused press played cannot mix with the drag's
    // sounds below.
    r.sounds();
    r.drag("Key", {under(r, "open")});
    EXPECT_EQ(r.sounds(), (std::vector<int>{14, 8})) << "the drag, then the lock springing open";
    rt::Node& lock = r.node("open");
    EXPECT_EQ(lock.image->sprite.name, "lock_open");
    EXPECT_FALSE(lock.child(0)->activeSelf());
    EXPECT_TRUE(lock.button->enabled);
    // The key is hidden by now, so it is looked up with anyNode(), as the hidden water is in the
    // tests below.
    rt::Node& key = r.anyNode("Key");
    EXPECT_EQ(key.localPosition, (rt::Vec3{-400, -500, 0}));
    EXPECT_FALSE(key.activeSelf()) << "the key is used up in the lock";
    EXPECT_TRUE(r.press("open"));
    EXPECT_TRUE(r.gm().gameOver);
}

TEST(Drop, TheGlassUnderTheTapShowsTheWaterAndMarksTheSweep) {
    RoomPlay r(38);
    r.sounds();
    r.drag("Glass", {under(r, "Tap")});
    EXPECT_TRUE(r.anyNode("Water").activeSelf());
    EXPECT_TRUE(r.room().startlv34);
    EXPECT_EQ(r.sounds(), (std::vector<int>{14, 9})) << "the drag, then the glass set down";
}

// With the room's `start` set, the drop is passed over in silence: no water, no `startlv34`, and
// neither the set-down sound 9 nor the refusal 3.
TEST(Drop, TheGlassDoesNothingOnceTheLipSweepHasFilled) {
    RoomPlay r(38);
    r.room().start = true;  // as after a sweep that filled the lip
    r.sounds();
    r.drag("Glass", {under(r, "Tap")});
    EXPECT_FALSE(r.anyNode("Water").activeSelf());
    EXPECT_FALSE(r.room().startlv34);
    EXPECT_EQ(r.sounds(), std::vector<int>{14}) << "only the drag";
}

// Dropping the battery on the socket turns on each node in the room's `level9` list. The drop
// works but adds no sound of its own.
TEST(Drop, TheBatteryWakesTheKeypadSlots) {
    RoomPlay r(38);
    r.sounds();
    r.drag("Battery", {under(r, "Socket")});
    EXPECT_EQ(r.sounds(), std::vector<int>{14}) << "only a key's lock sounds as it opens";
    for (auto& slot : r.room().level9) EXPECT_TRUE(slot->activeSelf());
}

// The same socket that takes the battery refuses the flat one with sound 3. The second drag ends
// over no target, which shows that the refusal needs a target under the item and is not played for
// each failed drop.
TEST(Drop, AnItemWithNoUseIsRefusedWhereItIsLetGo) {
    RoomPlay r(38);
    r.sounds();
    r.drag("FlatBattery", {under(r, "Socket")});
    EXPECT_EQ(r.sounds(), (std::vector<int>{14, 3})) << "the drag, then the refusal";
    for (auto& slot : r.room().level9) EXPECT_FALSE(slot->activeSelf());
    rt::Node& flat = r.node("FlatBattery");
    EXPECT_EQ(flat.localPosition, (rt::Vec3{200, -500, 0})) << "back where it was picked up";
    r.drag("FlatBattery", {{0, -800}});
    EXPECT_EQ(r.sounds(), std::vector<int>{14}) << "let go over nothing: no refusal";
}

// The drag passes over the socket and goes on to (400, −800) before letting go. Only what lies
// under the item at the release counts, so a target touched on the way must be forgotten.
TEST(Drop, ADropOnATargetItHasLeftDoesNothing) {
    RoomPlay r(38);
    r.drag("Battery", {under(r, "Socket"), {400, -800}});
    for (auto& slot : r.room().level9) EXPECT_FALSE(slot->activeSelf());
}

// The sledge stays where it is let go, so only the sequence can bring it home. The run stops one
// frame short of 0.5 s, with the sledge still away, and the next frame must put it back.
TEST(ReturnSequence, CloseAni8PutsTheItemBackAfterHalfASecond) {
    RoomPlay r(22);
    rt::Node& sledge = r.node("Sledge");
    const rt::Vec3 home = sledge.localPosition;
    r.drag("Sledge", {{200, -300}});
    game::Items& item = *sledge.get<game::Items>();
    item.startSequence(item.closeAni8());
    r.runFor(0.5 - kFrame);
    EXPECT_NE(sledge.localPosition, home);
    r.frame();
    EXPECT_EQ(sledge.localPosition, home);
}

}  // namespace
}  // namespace room_test

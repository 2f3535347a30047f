// Trigger contacts: when they are seen, what they name, where boxes meet, and how switching
// boxes off, hiding nodes and changing boxes show up.

#include <gmock/gmock.h>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The recorder notes how many events existed when its node's update ran. Updates come before
// physics within a frame, so a contact made in one frame is first visible to game code in the
// next.
TEST_F(PhysicsTest, AContactMadeInAStepIsSeenAfterThatStepNotBefore) {
    rt::Node& a = area("A", "item", {0, 0});
    rt::Node& b = area("B", "ball", {500, 0});
    frames();
    ASSERT_THAT(takeEvents(), IsEmpty());

    // The boxes are 100 wide, so centres 50 apart overlap. Moving the node reports nothing by
    // itself; that takes the next physics step.
    b.localPosition = {50, 0, 0};
    EXPECT_THAT(events_, IsEmpty());
    frames();
    EXPECT_EQ(recorder(a).seenInUpdate, 0u) << "the frame's updates ran before its physics";
    EXPECT_THAT(events_, UnorderedElementsAre("A enter ball", "B enter item"));
    frames();
    // Two, because the list is shared and holds the enter events of both nodes. The events are
    // left in the list here so that a repeated report would raise the count.
    EXPECT_EQ(recorder(a).seenInUpdate, 2u) << "the next frame's updates see the contact";
    EXPECT_EQ(events_.size(), 2u) << "a lasting contact is reported once";
}

TEST_F(PhysicsTest, AreasLeftStillForLongStillReportWhenMoved) {
    area("A", "a", {0, 0});
    rt::Node& b = area("B", "b", {400, 0});
    frames(120);  // long enough for Box2D to put resting bodies to sleep
    b.localPosition = {50, 0, 0};
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A enter b", "B enter a"));
    // This time the areas rest while touching, so the leave must also be noticed after a long
    // standstill.
    frames(120);
    b.localPosition = {400, 0, 0};
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A leave b", "B leave a"));
}

TEST_F(PhysicsTest, EnterAndLeaveNameTheOtherNode) {
    area("Item", "item", {0, 0});
    rt::Node& ball = area("Ball", "ball", {300, 0});
    frames();
    // Overlaps by 20 across and 60 upwards. The later move keeps the height and changes only x, so
    // separation along one axis is enough to end the contact.
    ball.localPosition = {80, 40, 0};
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("Item enter ball", "Ball enter item"));
    ball.localPosition = {300, 40, 0};
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("Item leave ball", "Ball leave item"));
    frames(3);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(PhysicsTest, AreasThatOverlapWhenTheyFirstExistReportEnterAtTheFirstStep) {
    area("A", "a", {0, 0});
    area("B", "b", {30, 30});
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A enter b", "B enter a"));

    // One placed later, on top of both.
    area("C", "c", {10, 0});
    // C lies 10 from A and about 36 from B, so it makes two new pairs with two events each. The
    // contact between A and B goes on and is not reported again.
    frames();
    EXPECT_THAT(takeEvents(),
                UnorderedElementsAre("A enter c", "C enter a", "B enter c", "C enter b"));
}

struct BoxCase {
    const char* name;
    rt::Vec2 at;        // B's canvas position; A is a 100 × 100 box at the origin
    float scale;        // B's local scale
    rt::Vec2 offset;    // B's box offset
    float parentScale;  // scale of B's parent, placed at the origin
    bool touching;
};

class BoxEdges : public PhysicsTest, public ::testing::WithParamInterface<BoxCase> {};

// Boxes touch when their centres are closer than their two half sizes together on both axes. A's
// half size is 50, and B's is 50 times its own scale and its parent's.
TEST_P(BoxEdges, AreasTouchWhereTheirScaledBoxesMeet) {
    const BoxCase& c = GetParam();
    area("A", "a", {0, 0});
    rt::Node& parent = engine_->addRoot(std::make_unique<rt::Node>("Parent"));
    parent.localScale = {c.parentScale, c.parentScale, 1};
    // A child's position is multiplied by its parent's scale, so it is divided here to land on the
    // canvas position in the table: 120 under a parent of scale 2 is stored as 60.
    rt::Node& b = childArea(parent, "B", "b", {c.at.x / c.parentScale, c.at.y / c.parentScale});
    b.localScale = {c.scale, c.scale, 1};
    b.trigger->offset = c.offset;
    frames();
    if (c.touching)
        EXPECT_THAT(takeEvents(), UnorderedElementsAre("A enter b", "B enter a"));
    else
        EXPECT_THAT(takeEvents(), IsEmpty());
}

// At scale 1 the reach is 50 + 50 = 100, and the first cases sit two units either side of it.
// Scale 1.5 reaches 50 + 75 = 125, which covers 120; scale 0.5 reaches 75, short of 90; a parent
// scale of 2 reaches 150. An offset of -120 brings a box at 200 to 80, inside the reach.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxEdges,
    ::testing::Values(BoxCase{"ApartByTwoUnits", {102, 0}, 1, {0, 0}, 1, false},
                      BoxCase{"OverlappingByTwoUnits", {98, 0}, 1, {0, 0}, 1, true},
                      BoxCase{"ApartByTwoUnitsVertically", {0, 102}, 1, {0, 0}, 1, false},
                      BoxCase{"CornersOverlapping", {98, -98}, 1, {0, 0}, 1, true},
                      BoxCase{"ScaledUpIntoContact", {120, 0}, 1.5f, {0, 0}, 1, true},
                      BoxCase{"ScaledDownOutOfContact", {90, 0}, 0.5f, {0, 0}, 1, false},
                      BoxCase{"ParentScaleCounts", {120, 0}, 1, {0, 0}, 2, true},
                      BoxCase{"OffsetMovesTheBox", {200, 0}, 1, {-120, 0}, 1, true},
                      BoxCase{"OffsetIsScaledToo", {200, 0}, 0.5f, {-120, 0}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ASwitchedOffAreaReportsLeaveOnceAndEnterWhenSwitchedBackOn) {
    rt::Node& a = area("A", "a", {0, 0});
    area("B", "b", {50, 0});
    frames();
    // Drops the enter events of the setup, so the next check holds only what the switch causes.
    takeEvents();

    a.trigger->enabled = false;
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A leave b", "B leave a"));
    a.localPosition = {20, 0, 0};  // moving a switched-off area reports nothing
    frames(3);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // A was moved to 20 while off, which is 30 from B and still overlapping, so switching it on
    // must report a new enter from the current position.
    a.trigger->enabled = true;
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A enter b", "B enter a"));
}

TEST_F(PhysicsTest, HidingANodeEndsItsContactsAndShowingItAgainReportsEnter) {
    rt::Node& panel = engine_->addRoot(std::make_unique<rt::Node>("Panel"));
    // A sits under the panel, so it is hidden through its parent while its own trigger stays
    // enabled.
    childArea(panel, "A", "a", {0, 0});
    area("B", "b", {50, 0});
    frames();
    takeEvents();

    panel.setActive(false);
    frames();
    // The hidden node hears its leave too, so its own bookkeeping stays right.
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A leave b", "B leave a"));
    area("C", "c", {-80, 0});  // overlaps only the hidden area: nothing
    frames(2);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // C is 80 from A but 130 from B, so A gains both contacts on being shown while B and C report
    // nothing about each other.
    panel.setActive(true);
    frames();
    EXPECT_THAT(takeEvents(),
                UnorderedElementsAre("A enter b", "B enter a", "A enter c", "C enter a"));
}

TEST_F(PhysicsTest, ScalingABoxToNothingEndsItsContacts) {
    rt::Node& a = area("A", "a", {0, 0});
    area("B", "b", {50, 0});
    frames();
    takeEvents();
    // The node stays active and its trigger enabled; a box without any area counts as leaving, and
    // giving the size back counts as a new enter.
    a.localScale = {0, 0, 1};
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A leave b", "B leave a"));
    a.localScale = {1, 1, 1};
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A enter b", "B enter a"));
}

struct ChangeCase {
    const char* name;
    // A plain function pointer, so a change cannot capture anything and has to reach all it needs
    // through the node.
    void (*change)(rt::Node& a);
};

class ChangesWhileOverlapping : public PhysicsTest,
                                public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangesWhileOverlapping, ReportNothingAndKeepTheContact) {
    rt::Node& a = area("A", "a", {0, 0});
    rt::Node& b = area("B", "b", {60, 0});
    frames();
    takeEvents();

    GetParam().change(a);
    // Two frames, so that a contact dropped in one step and made again in the next would show up
    // as events too.
    frames(2);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // Far beyond the largest box in the table: 300 wide gives a reach of 150 + 50 = 200. The leave
    // can be reported only if the contact was kept through the change.
    b.localPosition = {600, 0, 0};
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A leave b", "B leave a"))
        << "the contact was still known";
}

// Each change must leave the boxes overlapping at a distance of 60, or a leave would be correct. B
// stays a trigger throughout, so the pair goes on reporting even when A turns solid.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangesWhileOverlapping,
    ::testing::Values(ChangeCase{"BoxGrows",
                                 [](rt::Node& a) {
                                     a.trigger->size = {300, 300};
                                 }},
                      ChangeCase{"BoxShrinks",
                                 [](rt::Node& a) {
                                     // The smallest reach in the table: 30 + 50 = 80, still more
                                     // than the 60 between the centres.
                                     a.trigger->size = {60, 60};
                                 }},
                      ChangeCase{"OffsetShifts",
                                 [](rt::Node& a) {
                                     a.trigger->offset = {10, -10};
                                 }},
                      ChangeCase{"NodeScales",
                                 [](rt::Node& a) {
                                     a.localScale = {1.5f, 0.8f, 1};
                                 }},
                      ChangeCase{"TriggerTurnsSolid",
                                 [](rt::Node& a) { a.trigger->isTrigger = false; }},
                      ChangeCase{"BodyAddedWithoutGravity",
                                 [](rt::Node& a) {
                                     // With gravity scale 0 the new body does not fall, so gaining
                                     // a body is the only change.
                                     a.body = rt::PhysicsBody{rt::BodyType::Dynamic, 1, 0};
                                 }},
                      ChangeCase{"SolidBoxStartsFalling",
                                 [](rt::Node& a) {
                                     // A held solid box (kinematic in Box2D) let go: it becomes
                                     // dynamic.
                                     a.trigger->isTrigger = false;
                                     a.body = rt::PhysicsBody{rt::BodyType::Kinematic, 1, 1};
                                     // A step with the kinematic body first, so that the next line
                                     // changes the type of a body physics already knows. Events
                                     // from this step would also land in the check for none.
                                     a.engine()->step(1.0f / 60);
                                     // Over the two frames that follow, A falls about 0.008 world
                                     // units, which is under 2 canvas units, so the boxes still
                                     // overlap.
                                     a.body->type = rt::BodyType::Dynamic;
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test

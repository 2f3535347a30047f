// Bodies: gravity moves dynamic bodies and writes their position back; gravity scale 0, other
// body types and the game moving a node keep the node where the game puts it.

#include <gmock/gmock.h>

#include <cmath>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// How far a body starting at rest falls in one second of 60 steps under gravity 9.81 with
// Box2D's integrator (velocity first, then position): g · dt² · n(n + 1) / 2.
constexpr float kFallInOneSecond = 9.81f * (61.0f / 120.0f);

struct FallCase {
    const char* name;
    rt::PhysicsBody body;
    float expectedDrop;  // world units after one second
};

class Falling : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Falling, GravityMovesOnlyDynamicBodiesWithAGravityScale) {
    const FallCase& c = GetParam();
    rt::Node& n = body("Body", {96, 384}, c.body);
    frames(60);
    rt::Vec3 p = n.worldPosition();
    EXPECT_NEAR(p.x, 0.5f, 1e-5);
    EXPECT_NEAR(p.y, 2.0f - c.expectedDrop, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, Falling,
    ::testing::Values(
        FallCase{"Dynamic", {rt::BodyType::Dynamic, 1, 1}, kFallInOneSecond},
        FallCase{"HeavyFallsAlike", {rt::BodyType::Dynamic, 50, 1}, kFallInOneSecond},
        FallCase{"MassZeroFallsAlike", {rt::BodyType::Dynamic, 0, 1}, kFallInOneSecond},
        FallCase{"DoubleGravity", {rt::BodyType::Dynamic, 1, 2}, 2 * kFallInOneSecond},
        FallCase{
            "NegativeGravityRises", {rt::BodyType::Dynamic, 1, -0.5f}, -0.5f * kFallInOneSecond},
        FallCase{"GravityScaleZeroStays", {rt::BodyType::Dynamic, 1, 0}, 0},
        FallCase{"MassAndGravityZeroStays", {rt::BodyType::Dynamic, 0, 0}, 0},
        FallCase{"KinematicStays", {rt::BodyType::Kinematic, 1, 1}, 0},
        FallCase{"StaticStays", {rt::BodyType::Static, 1, 1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AFallingChildWritesItsWorldPositionBackThroughItsParent) {
    rt::Node& parent = engine_->addRoot(std::make_unique<rt::Node>("Parent"));
    parent.localPosition = {192, 192, 0};
    parent.localScale = {2, 2, 1};
    rt::Node& child = parent.addChild("Child");
    child.localPosition = {48, 0, 0};  // world (1.5, 1)
    child.body = rt::PhysicsBody{};
    frames(60);
    EXPECT_NEAR(child.worldPosition().x, 1.5f, 1e-5);
    EXPECT_NEAR(child.worldPosition().y, 1.0f - kFallInOneSecond, 1e-3);
    EXPECT_NEAR(child.localPosition.y, -kFallInOneSecond * 192 / 2, 0.2f);
}

TEST_F(PhysicsTest, GravityScaleZeroStopsAFallingBodyWhereItIs) {
    rt::Node& n = body("Item", {0, 0});
    frames(30);
    float y = n.worldPosition().y;
    ASSERT_LT(y, -1.0f);

    // What an item does when a finger picks it up.
    engine_->invoke([&] {
        n.body->mass = 0;
        n.body->gravityScale = 0;
    });
    frames(30);
    EXPECT_FLOAT_EQ(n.worldPosition().y, y);

    // Dragged by the game, it follows.
    engine_->invoke([&] { n.setWorldPosition({1, 3, 0}); });
    frames();
    EXPECT_FLOAT_EQ(n.worldPosition().x, 1);
    EXPECT_FLOAT_EQ(n.worldPosition().y, 3);

    // Let go with gravity again, it starts from rest: one step drops g · dt².
    engine_->invoke([&] { n.body->gravityScale = 1; });
    frames();
    EXPECT_NEAR(n.worldPosition().y, 3 - 9.81f / 3600, 1e-4);
}

TEST_F(PhysicsTest, TheGameMayMoveAFallingBody) {
    rt::Node& n = body("Body", {0, 0});
    frames(30);
    n.setWorldPosition({-2, 4, 0});
    frames();
    EXPECT_FLOAT_EQ(n.worldPosition().x, -2);
    EXPECT_LT(n.worldPosition().y, 4);
    EXPECT_GT(n.worldPosition().y, 3.9f) << "it keeps its speed, it does not go back";
}

TEST_F(PhysicsTest, AFallingTriggerEntersAndLeavesAnAreaBelowIt) {
    rt::Node& drop = area("Drop", "drop", {0, 400});
    drop.body = rt::PhysicsBody{};
    area("Target", "target", {0, 0});
    int enteredAt = -1;
    for (int i = 0; i < 120 && enteredAt < 0; ++i) {
        frames();
        if (!events_.empty()) enteredAt = i;
    }
    ASSERT_GE(enteredAt, 0);
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("Drop enter target", "Target enter drop"));
    // When it is reported, the boxes do overlap (bottom edge at or below the top edge).
    EXPECT_LE(drop.canvasPosition().y - 50, 50 + 1);
    frames(120);
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("Drop leave target", "Target leave drop"))
        << "a trigger falls through";
}

TEST_F(PhysicsTest, ASolidBoxLandsOnASolidFloorWithoutTriggerEvents) {
    rt::Node& box = area("Box", "box", {0, 300});
    box.trigger->isTrigger = false;
    box.body = rt::PhysicsBody{};
    rt::Node& floor = area("Floor", "floor", {0, -200}, {1000, 100});
    floor.trigger->isTrigger = false;
    frames(180);
    // Resting on the floor's top (-150) with its half height (50) above it.
    EXPECT_NEAR(box.canvasPosition().y, -100, 2.5f);
    EXPECT_NEAR(box.canvasPosition().x, 0, 0.1f);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // A trigger area on the floor's top does hear the solid box.
    area("Sensor", "sensor", {0, -100}, {50, 50});
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("Box enter sensor", "Sensor enter box"));
}

}  // namespace
}  // namespace physics_test

// The world as a whole: scene changes, values out of range, and the cost of a step.

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(PhysicsTest, ASceneChangeDropsEveryBodyWithoutEvents) {
    // The temporary stream closes at the end of this statement, so the scene is fully written
    // before loadScene reads it.
    std::ofstream(dir_ / "scenes" / "Next.json") << R"({"nodes": [{"name": "Plain"}]})";
    area("A", "a", {0, 0});
    area("B", "b", {50, 0});
    body("Falling", {0, 0});
    frames();
    takeEvents();
    // Two areas and one boxless body make three. A and B overlap here, so the scene change happens
    // in mid-contact, when a leave could be expected.
    ASSERT_EQ(physics_.bodyCount(), 3);

    ASSERT_TRUE(engine_->loadScene("Next"));
    EXPECT_EQ(physics_.bodyCount(), 0);
    frames(2);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(physics_.bodyCount(), 0);
}

TEST_F(PhysicsTest, ClearForgetsContactsSoAreasStillThereReportEnterAgain) {
    area("A", "a", {0, 0});
    area("B", "b", {50, 0});
    frames();
    takeEvents();
    // Clearing drops bodies and contacts but not the nodes, so the next frame builds both bodies
    // again and the old overlap counts as new.
    physics_.clear();
    EXPECT_EQ(physics_.bodyCount(), 0);
    EXPECT_THAT(takeEvents(), IsEmpty());
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("A enter b", "B enter a"));
}

// One way to break a node and the way to undo it; `logged` is the part of the log line that names
// the bad value.
struct BadValueCase {
    const char* name;
    void (*spoil)(rt::Node& n);
    void (*repair)(rt::Node& n);
    const char* logged;
};

class BadValues : public PhysicsTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadValues, AreLoggedOnceAndLeaveTheWorldSane) {
    const BadValueCase& c = GetParam();
    rt::Node& n = area("Odd", "odd", {0, 0});
    // Mass 1 with gravity scale 0: the body is dynamic but does not fall away from the spot where
    // the other area is later put.
    n.body = rt::PhysicsBody{rt::BodyType::Dynamic, 1, 0};
    rt::Node& other = area("Other", "other", {300, 0});
    frames();
    c.spoil(n);
    frames(5);
    other.localPosition = {20, 0, 0};  // on top of the odd one
    frames(5);
    // Ten frames have run with the bad value in place, yet it may be logged only once.
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_THAT(logs_[0], HasSubstr("physics: Odd: "));
    EXPECT_THAT(logs_[0], HasSubstr(c.logged));
    EXPECT_TRUE(std::isfinite(other.worldPosition().y));
    for (const auto& e : takeEvents()) EXPECT_THAT(e, ::testing::Not(HasSubstr("odd"))) << e;

    c.repair(n);
    // With centres 20 apart and boxes 100 wide the two now overlap, so the repaired node must
    // enter as if it were new.
    frames();
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("Odd enter other", "Other enter odd"));
    EXPECT_TRUE(std::isfinite(n.worldPosition().y));
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadValues,
    ::testing::Values(BadValueCase{"NaNSize", [](rt::Node& n) { n.trigger->size.x = kNaN; },
                                   [](rt::Node& n) { n.trigger->size.x = 100; }, "trigger box"},
                      BadValueCase{"NaNOffset", [](rt::Node& n) { n.trigger->offset.y = kNaN; },
                                   [](rt::Node& n) { n.trigger->offset.y = 0; }, "trigger box"},
                      BadValueCase{"NaNPosition", [](rt::Node& n) { n.localPosition.x = kNaN; },
                                   [](rt::Node& n) { n.localPosition.x = 0; }, "position"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyValuesOutOfRangeAreReplacedAndLogged) {
    // The braces hold type, mass and gravity scale. All three bodies can start at one point
    // because they have no box to collide with.
    rt::Node& nanGravity = body("NanGravity", {0, 0}, {rt::BodyType::Dynamic, 1, kNaN});
    rt::Node& negativeMass = body("NegativeMass", {0, 0}, {rt::BodyType::Dynamic, -3, 1});
    rt::Node& nanMass = body("NanMass", {0, 0}, {rt::BodyType::Dynamic, kNaN, 1});
    frames(30);
    EXPECT_EQ(nanGravity.worldPosition().y, 0) << "a gravity scale that is no number is 0";
    EXPECT_LT(negativeMass.worldPosition().y, -1) << "it falls as a body of mass 1";
    EXPECT_LT(nanMass.worldPosition().y, -1);
    // Thirty frames give exactly one line for each node, not one for each frame.
    EXPECT_THAT(logs_,
                UnorderedElementsAre(HasSubstr("NanGravity: gravity scale"),
                                     HasSubstr("NegativeMass: mass"), HasSubstr("NanMass: mass")));
}

// The cost of this step is measured by bench/core (BM_HeadlessFrame); here only what it does.
TEST_F(PhysicsTest, FiftyAreasAmongTwoThousandNodesKeepOneBodyEachWhileDragged) {
    // 40 panels with 49 children each make 2000 nodes that have neither box nor body, so none of
    // them may add to the body count.
    for (int p = 0; p < 40; ++p) {
        rt::Node& panel = engine_->addRoot(std::make_unique<rt::Node>("Panel"));
        for (int i = 0; i < 49; ++i) panel.addChild("Plain").localPosition = {float(i), 0, 0};
    }
    std::vector<rt::Node*> areas;
    for (int i = 0; i < 50; ++i) {
        // Ten columns of five, neighbours overlapping; every fifth one is a held body.
        rt::Node& n = area("Area", "area", {float(i % 10) * 90 - 400, float(i / 10) * 90 - 200});
        // Picks i = 0, 5, 10 and so on to 45, ten areas in columns 0 and 5. They carry both a box
        // and a body but must still count as one body each.
        if (i % 5 == 0) n.body = rt::PhysicsBody{rt::BodyType::Dynamic, 0, 0};
        areas.push_back(&n);
    }
    frames();
    takeEvents();
    // The dragged indices 0, 10, 20, 30 and 40 are the whole first column, all held bodies. Their
    // x runs from -400 to -341 and jumps back after 60 steps, so 120 steps make two sweeps.
    for (int s = 0; s < 120; ++s) {
        // Five areas dragged about every step, as a finger would.
        for (int k = 0; k < 5; ++k) areas[k * 10]->localPosition.x = -400 + float(s % 60);
        // Steps the physics directly rather than through an engine frame, so the recorders' update
        // does not run between steps.
        physics_.step(*engine_, kDt);
    }
    EXPECT_EQ(physics_.bodyCount(), 50);
}

}  // namespace
}  // namespace physics_test

// Delivery when nodes go away: removed nodes hear nothing and are named in nothing, and
// handlers may remove nodes or switch boxes off while the step's events are being delivered.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using Reaction = Recorder::Reaction;

TEST_F(PhysicsTest, ANodeRemovedMidContactEndsItSilently) {
    area("A", "a", {0, 0});
    rt::Node& b = area("B", "b", {50, 0});
    rt::Node& c = area("C", "c", {-50, 0});
    frames();
    takeEvents();

    engine_->destroyImmediate(b);
    engine_->destroy(c);  // goes at the end of the next frame
    frames(3);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(physics_.bodyCount(), 1);
}

TEST_F(PhysicsTest, ANodeRemovedAsItMovesAwayHearsNothing) {
    area("A", "a", {0, 0});
    rt::Node& b = area("B", "b", {50, 0});
    frames();
    takeEvents();
    b.localPosition = {500, 0, 0};
    engine_->destroyImmediate(b);
    frames();
    EXPECT_THAT(takeEvents(), IsEmpty());
}

struct ReactionCase {
    const char* name;
    Reaction reaction;  // what both areas do on their first enter
    // Events of the first and second frame, unordered, with both names written as X: whichever
    // of the two hears first reacts, and the lists do not depend on which one it is.
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;
    int bodiesLeft;
};

class Reactions : public PhysicsTest, public ::testing::WithParamInterface<ReactionCase> {
  protected:
    std::vector<std::string> takeAnonymous() {
        std::vector<std::string> out = takeEvents();
        for (auto& e : out)
            std::replace_if(
                e.begin(), e.end(), [](char c) { return c == 'A' || c == 'B'; }, 'X');
        return out;
    }
};

TEST_P(Reactions, HandlersMayChangeTheSceneDuringDelivery) {
    const ReactionCase& c = GetParam();
    rt::Node& a = area("A", "A", {0, 0});
    rt::Node& b = area("B", "B", {50, 0});
    recorder(a).onEnter = c.reaction;
    recorder(b).onEnter = c.reaction;
    frames();
    EXPECT_THAT(takeAnonymous(), UnorderedElementsAreArray(c.firstFrame));
    frames();
    EXPECT_THAT(takeAnonymous(), UnorderedElementsAreArray(c.secondFrame));
    frames(2);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(physics_.bodyCount(), c.bodiesLeft);
}

INSTANTIATE_TEST_SUITE_P(
    During, Reactions,
    ::testing::Values(
        // The one that heard first is gone before the other is told: the other hears nothing.
        ReactionCase{"RemoveSelf", Reaction::RemoveSelf, {"X enter X", "removed X"}, {}, 1},
        ReactionCase{"RemoveOther", Reaction::RemoveOther, {"X enter X", "removed X"}, {}, 1},
        // Removal at the end of the frame: both hear the enter, then both are gone.
        ReactionCase{"RemoveSelfAtEndOfFrame",
                     Reaction::RemoveSelfAtEndOfFrame,
                     {"X enter X", "X enter X"},
                     {},
                     0},
        // Events describe the step: both hear the enter, and the leave comes at the next step.
        ReactionCase{"SwitchOffOther",
                     Reaction::SwitchOffOther,
                     {"X enter X", "X enter X"},
                     {"X leave X", "X leave X"},
                     2},
        ReactionCase{"HideOther",
                     Reaction::HideOther,
                     {"X enter X", "X enter X"},
                     {"X leave X", "X leave X"},
                     0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AfterARemovalNoLaterEventOfTheStepGoesToOrNamesTheRemovedNode) {
    // Three areas on top of each other: six deliveries in one step. The first area to hear an
    // enter removes B.
    rt::Node& a = area("A", "a", {0, 0});
    rt::Node& b = area("B", "b", {10, 0});
    rt::Node& c = area("C", "c", {20, 0});
    for (rt::Node* n : {&a, &b, &c}) recorder(*n).victim = &b;
    frames();
    std::vector<std::string> heard = takeEvents();
    auto removal = std::find(heard.begin(), heard.end(), "removed B");
    ASSERT_NE(removal, heard.end());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "removed B"), 1);
    for (auto it = removal + 1; it != heard.end(); ++it) {
        EXPECT_NE(it->rfind("B ", 0), 0u) << *it;
        EXPECT_FALSE(it->ends_with(" b")) << *it;
    }
    // A and C still hear each other.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "A enter c"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "C enter a"), heard.end());
    frames(2);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(physics_.bodyCount(), 2);
}

}  // namespace
}  // namespace physics_test

// A world at rest: while nothing moves the world is not stepped, so every change the game makes
// afterwards (in its own code, which the engine runs) must still be seen; and many contacts
// beginning in one step each report once.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

struct ChangeCase {
    const char* name;
    bool startsOn;  // whether the far area's box is switched on while the world rests
    void (*change)(rt::Node& far);
};

class ARestingWorld : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ARestingWorld, NoticesAChangeMadeLongAfterItCameToRest) {
    area("Still", "still", {0, -300});
    rt::Node& far = area("Far", "far", {300, 0});
    far.trigger->enabled = GetParam().startsOn;
    frames(60);
    EXPECT_THAT(takeEvents(), IsEmpty());

    engine_->invoke([&] { GetParam().change(far); });
    framesUncounted(20);  // a fall of 50 canvas units takes 14 frames
    EXPECT_THAT(takeEvents(), UnorderedElementsAre("Still enter far", "Far enter still"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ARestingWorld,
    ::testing::Values(ChangeCase{"Moved", true,
                                 [](rt::Node& n) {
                                     n.localPosition = {60, -280, 0};
                                 }},
                      ChangeCase{"Grown", true,
                                 [](rt::Node& n) {
                                     n.trigger->size = {700, 700};
                                 }},
                      ChangeCase{"SwitchedOn", false,
                                 [](rt::Node& n) {
                                     n.localPosition = {60, -280, 0};
                                     n.trigger->enabled = true;
                                 }},
                      ChangeCase{"Falling", true,
                                 [](rt::Node& n) {
                                     n.localPosition = {0, -150, 0};
                                     n.body = rt::PhysicsBody{rt::BodyType::Dynamic, 1, 1};
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ManyContactsBeginningInOneStepAreEachReportedOnce) {
    constexpr int kSmall = 2000;
    // Small areas 10 canvas units apart, none touching its neighbours.
    for (int i = 0; i < kSmall; ++i)
        area("Small", "small", {float(i % 50) * 10, float(i / 50) * 10}, {4, 4});
    rt::Node& big = area("Big", "big", {2000, 0}, {600, 600});
    frames();
    ASSERT_THAT(takeEvents(), IsEmpty());

    auto count = [](const std::vector<std::string>& events, const std::string& line) {
        return std::count(events.begin(), events.end(), line);
    };
    big.localPosition = {245, 195, 0};
    frames();
    std::vector<std::string> entered = takeEvents();
    EXPECT_EQ(count(entered, "Small enter big"), kSmall);
    EXPECT_EQ(count(entered, "Big enter small"), kSmall);
    EXPECT_EQ(entered.size(), 2u * kSmall);

    // A trigger turned solid gets a new box: every pair's leave and enter cancel out.
    big.trigger->isTrigger = false;
    frames();
    EXPECT_THAT(takeEvents(), IsEmpty());

    big.localPosition = {2000, 0, 0};
    frames();
    std::vector<std::string> left = takeEvents();
    EXPECT_EQ(count(left, "Small leave big"), kSmall);
    EXPECT_EQ(left.size(), 2u * kSmall);
}

}  // namespace
}  // namespace physics_test

// Content checks of a class described in more than one place add up: the checker runs each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/class_builder.h"
#include "platform/core/registry.h"

namespace {

class TwoPartController : public rt::Behaviour {
  public:
    int doors = 0;
    int wheels = 0;

    static void describe(rt::ClassBuilder<TwoPartController>& c) {
        c.field("doors", &TwoPartController::doors)
            .check([](const TwoPartController& t, const std::function<void(std::string)>& report) {
                if (t.doors < 1) report("needs a door");
            });
        describeWheels(c);
    }

    // As a second source file of the class would add its own part of the table.
    static void describeWheels(rt::ClassBuilder<TwoPartController>& c) {
        c.field("wheels", &TwoPartController::wheels)
            .check([](const TwoPartController& t, const std::function<void(std::string)>& report) {
                if (t.wheels < 1) report("needs a wheel");
            });
    }
};

std::vector<std::string> problemsOf(const rt::Registry& registry, const rt::Behaviour& b) {
    std::vector<std::string> found;
    registry.find("TwoPartController")->check(b, [&](std::string m) { found.push_back(m); });
    return found;
}

TEST(RegistryCheck, EveryCheckOfAClassRunsInTheOrderAdded) {
    rt::Registry registry;
    registry.add<TwoPartController>("TwoPartController");
    TwoPartController empty;
    EXPECT_EQ(problemsOf(registry, empty),
              (std::vector<std::string>{"needs a door", "needs a wheel"}));

    TwoPartController doorOnly;
    doorOnly.doors = 1;
    EXPECT_EQ(problemsOf(registry, doorOnly), (std::vector<std::string>{"needs a wheel"}));
}

}  // namespace

/*
 * Takes the engine through one whole path: register a behaviour, load a scene, press a point and
 * count frames until a timed wait ends. The scene sets the behaviour's fields and connects its
 * handler by the names given in describe. The pointer calls take effect in the next step, where
 * the press starts a sequence that shows the hidden panel half a second later. The behaviour
 * writes to a trace only after the test has handed it one.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

class Probe : public rt::Behaviour {
  public:
    rt::Ref<rt::Node> target;
    rt::PartRef<rt::TextLabel> label;
    std::vector<int> numbers;
    int presses = 0;
    std::vector<std::string>* trace = nullptr;

    void awake() override { log("awake"); }
    void start() override { log("start"); }
    void pressed() {
        ++presses;
        startSequence(run());
    }
    rt::TimedSequence run() {
        log("step1");
        co_await rt::seconds(0.5);
        log("step2");
        target->setActive(true);
    }
    void log(const std::string& s) {
        if (trace) trace->push_back(s);
    }
    static void describe(rt::ClassBuilder<Probe>& c) {
        c.field("target", &Probe::target)
            .field("label", &Probe::label)
            .field("numbers", &Probe::numbers)
            .handler("pressed", &Probe::pressed);
    }
};

TEST(CoreSmoke, LoadsWiresPressesAndWaits) {
    rt::Registry reg;
    reg.add<Probe>("Probe");
    std::vector<std::string> logs;
    rt::ContentStore content(DOORS_SOURCE_DIR "/tests/fixtures/core", reg,
                             [&](const std::string& l) { logs.push_back(l); });
    // Declared after the registry, the content and the logs, so it is destroyed before them.
    rt::Engine engine(reg, content, [&](const std::string& l) { logs.push_back(l); });
    ASSERT_TRUE(engine.loadScene("Basic"));
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(logs.empty()) << logs.front();
    auto* probe = engine.find<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(probe->label);
    EXPECT_EQ(probe->label->text, "Xin chào");
    EXPECT_EQ(engine.find("Title"), nullptr);  // under a hidden panel
    ASSERT_NE(engine.findAny("Title"), nullptr);

    std::vector<std::string> trace;
    probe->trace = &trace;
    engine.pointerDown({0, -500});
    engine.pointerUp({0, -500});
    engine.step(1.0f / 60);
    EXPECT_EQ(probe->presses, 1);
    // "awake" is missing because it ran during loadScene, before the trace was set.
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "step1"}));
    // With the frame of the press as 0, this stops at 29, one short of the 30 that half a second
    // takes.
    for (int i = 0; i < 29; ++i) engine.step(1.0f / 60);
    EXPECT_EQ(trace.size(), 2u);
    engine.step(1.0f / 60);
    EXPECT_EQ(trace.back(), "step2");
    EXPECT_NE(engine.find("Title"), nullptr);
}

}  // namespace

// Removing nodes: at the end of the frame or at once, from outside or from the node's own
// handler, update or sequence step; onDestroy, references that read null, and sequences that
// die with their node.
#include <gtest/gtest.h>

#include "platform/core/class_builder.h"
#include "tests/core/core_world.h"

namespace {

using coretest::note;
using coretest::Tracer;
using coretest::World;
using Lines = std::vector<std::string>;

// Matches a whole trace line, not a part of one, so callers must spell out the full text, as in
// "removed from update, Self gone".
bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/// Counts coroutine frames torn down, to see that a sequence's locals go with it.
struct FrameGuard {
    // One count for the whole process, carried over from test to test, so a test must compare it
    // with a value it read earlier and not with a fixed number.
    static int destroyed;
    ~FrameGuard() { ++destroyed; }
};
int FrameGuard::destroyed = 0;

/// Starts a half-second wait when it comes alive.
class Waiter : public rt::Behaviour {
  public:
    // The first step runs inside startSequence, so "wait begins" is noted while awake is still
    // running.
    void awake() override { startSequence(waitHalfASecond()); }
    static void describe(rt::ClassBuilder<Waiter>&) {}

  private:
    rt::TimedSequence waitHalfASecond() {
        // It must stand before the wait: a local that is already built lives in the suspended
        // coroutine frame, and its destructor runs whether the sequence finishes or is torn down
        // halfway.
        FrameGuard guard;
        note("wait begins");
        co_await rt::seconds(0.5);
        note("wait ends");
    }
};

/// Removes its own node, at once or at the end of the frame, from one of its own calls.
class Remover : public rt::Behaviour {
  public:
    bool immediate = true;
    bool inUpdate = false;
    void removeByHandler() { removeOwnNode("handler"); }
    void update(float) override {
        // The flag is cleared before the removal, so a later update cannot ask for it a second
        // time.
        if (std::exchange(inUpdate, false)) removeOwnNode("update");
    }
    rt::TimedSequence removeInStep() {
        // Puts the removal into a step that the engine resumes during a frame, not into the first
        // step, which would run inside the caller's startSequence.
        co_await rt::nextFrame();
        removeOwnNode("sequence");
        // Suspends once more after the removal. The sequence must not be resumed from here, and
        // the note below would give it away if it were.
        co_await rt::nextFrame();
        note("sequence ran on after its node went");
    }
    void onDestroy() override { note("remover destroy"); }
    static void describe(rt::ClassBuilder<Remover>& c) {
        c.handler("removeByHandler", &Remover::removeByHandler);
    }

  private:
    void removeOwnNode(const std::string& from) {
        if (immediate)
            engine().destroyImmediate(node());
        else
            engine().destroy(node());
        // The node and this behaviour stay in memory until the frame ends: reading them is safe.
        note("removed from " + from + ", " + node().name +
             (node().destroyed() ? " gone" : " still there"));
    }
};

/// Registers this file's behaviours, loads the removal scene and runs its first frame.
void openRemovalScene(World& x) {
    x.registry.add<Waiter>("Waiter");
    x.registry.add<Remover>("Remover");
    // ASSERT_TRUE returns without a value when it fails, so this helper has to stay void.
    ASSERT_TRUE(x.load("Removal"));
    x.frames(1);
    // Drops the lines of loading and of the first frame, so tests see only what their own actions
    // cause.
    x.takeTrace();
}

class Removal : public ::testing::Test {
  protected:
    void SetUp() override { openRemovalScene(w); }
    World w;
};

TEST_F(Removal, DestroyImmediateActsAtOnceAndDestroyAtTheEndOfTheFrame) {
    for (bool immediate : {true, false}) {
        // Each mode gets its own world, since the first pass removes the nodes that the second one
        // needs.
        World fresh;
        openRemovalScene(fresh);
        // The references are taken before the removal and kept across it. Inner goes together with
        // Box, so all three must turn null though only Box is named in the call.
        rt::Ref<rt::Node> box(&fresh.node("Box")), inner(&fresh.node("Inner"));
        rt::Ref<Tracer> tracer(inner->get<Tracer>());
        const char* mode = immediate ? "destroyImmediate" : "destroy";

        if (immediate)
            fresh.engine.destroyImmediate(*box);
        else
            fresh.engine.destroy(*box);
        const bool goneAtOnce = immediate;
        EXPECT_EQ(fresh.engine.find("Box") == nullptr, goneAtOnce) << mode;
        EXPECT_EQ(fresh.engine.find("Inner") == nullptr, goneAtOnce) << mode;
        EXPECT_EQ(!box, goneAtOnce) << mode;
        EXPECT_EQ(!inner, goneAtOnce) << mode;
        EXPECT_EQ(!tracer, goneAtOnce) << mode;
        // Reads the trace without taking it, so that the same line is still there to be counted
        // after the frame.
        EXPECT_EQ(has(fresh.trace, "destroy Box"), goneAtOnce) << mode;

        fresh.frames(1);
        Lines trace = fresh.takeTrace();
        EXPECT_FALSE(box || inner || tracer) << mode;
        EXPECT_EQ(fresh.engine.findAny("Inner"), nullptr) << mode;
        // The trace now covers the removal and the frame after it, so a count of 1 means that
        // onDestroy ran in either mode and was not repeated at the end of the frame.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "destroy Box"), 1) << mode;
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "destroy Inner"), 1) << mode;
        EXPECT_EQ(has(trace, "update Box"), !immediate) << "removed at the end: updated first";
    }
}

TEST_F(Removal, ABehaviourMayRemoveItsOwnNodeFromItsHandlerUpdateOrSequenceStep) {
    struct Case {
        const char* from;
        bool immediate;
    };
    for (Case c : {Case{"handler", true}, Case{"handler", false}, Case{"update", true},
                   Case{"update", false}, Case{"sequence", true}, Case{"sequence", false}}) {
        World fresh;
        openRemovalScene(fresh);
        auto* remover = fresh.engine.find<Remover>();
        ASSERT_NE(remover, nullptr);
        remover->immediate = c.immediate;
        const std::string what = std::string(c.from) + (c.immediate ? " at once" : " at the end");

        // The handler is reached by a real tap, the update by a flag it reads in the next frame,
        // and the sequence by starting it here, between frames.
        if (std::string(c.from) == "handler")
            fresh.tap({0, -500});
        else if (std::string(c.from) == "update")
            remover->inUpdate = true;
        else
            remover->startSequence(remover->removeInStep());
        // Enough frames for the sequence to pass its first wait and remove the node, and for its
        // second wait to end too if it had wrongly survived.
        fresh.frames(3);

        Lines trace = fresh.takeTrace();
        // For the case "update" with immediate false this gives "removed from update, Self still
        // there", which must equal the line that removeOwnNode notes.
        const std::string removed = "removed from " + std::string(c.from) + ", Self " +
                                    (c.immediate ? "gone" : "still there");
        EXPECT_TRUE(has(trace, removed)) << what;
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "remover destroy"), 1) << what;
        EXPECT_FALSE(has(trace, "sequence ran on after its node went")) << what;
        EXPECT_EQ(fresh.engine.findAny("Self"), nullptr) << what;
    }
}

TEST_F(Removal, ANodeThatNeverCameAliveGetsNoOnDestroy) {
    w.engine.destroyImmediate(w.node("NeverShown"));
    w.frames(1);
    EXPECT_FALSE(has(w.trace, "destroy NeverShown"));
    EXPECT_EQ(w.engine.findAny("NeverShown"), nullptr);
}

TEST_F(Removal, SequencesDieWithTheirNode) {
    struct Case {
        const char* how;
        std::function<void(World&)> remove;
    };
    const std::vector<Case> cases{
        {"destroy", [](World& x) { x.engine.destroy(x.node("Inner")); }},
        {"destroyImmediate", [](World& x) { x.engine.destroyImmediate(x.node("Inner")); }},
        {"parent removed", [](World& x) { x.engine.destroyImmediate(x.node("Box")); }},
        {"scene replaced", [](World& x) { ASSERT_TRUE(x.engine.loadScene("Next")); }},
    };
    for (const Case& c : cases) {
        World fresh;
        openRemovalScene(fresh);
        // With the frame already run by openRemovalScene this makes ten, well short of the thirty
        // that half a second takes, so the sequence is still waiting when its node goes.
        fresh.frames(9);
        ASSERT_EQ(fresh.engine.liveSequences(), 1) << c.how;
        // Read just before the removal, because the earlier cases have already raised the count.
        const int guardsBefore = FrameGuard::destroyed;

        c.remove(fresh);
        // A full second, twice the length of the wait, so a sequence that was still alive would
        // have noted "wait ends" by now.
        fresh.frames(60);
        EXPECT_FALSE(has(fresh.trace, "wait ends")) << c.how;
        EXPECT_TRUE(has(fresh.trace, "destroy Inner")) << c.how;
        EXPECT_EQ(fresh.engine.liveSequences(), 0) << c.how;
        // The guard also counts a normal finish. Only together with the missing "wait ends" does
        // this show that the suspended frame was destroyed, and exactly once.
        EXPECT_EQ(FrameGuard::destroyed, guardsBefore + 1) << c.how << ": the frame was freed";
    }
}

}  // namespace

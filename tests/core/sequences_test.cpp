// TimedSequence: the first step runs inside startSequence, waits end on exact frames, a wait
// of 0 always ends at a later frame, a time scale of 0 freezes timed waits but not presses,
// and sequences started from sequences.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/class_builder.h"
#include "tests/core/core_world.h"

namespace {

using coretest::kStep;
using coretest::World;

/// Notes each step with the frame it ran in.
class Sequencer : public rt::Behaviour {
  public:
    struct Mark {
        std::string what;
        std::uint64_t frame;
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    // Kept in the order the steps ran, so the tests can check order as well as frames. Several
    // tests clear it or search it, and a repeated name appears once for each time it was marked.
    std::vector<Mark> marks;
    double startInUpdate = -1;  // >= 0: start a wait of that many seconds from the next update
    float lastDt = -1;

    void update(float dt) override {
        // Recorded before the early return, so it holds the time step of the latest update even
        // when no wait is started.
        lastDt = dt;
        if (startInUpdate < 0) return;
        // The exchange hands over the length and puts back -1, so only one update starts a wait. A
        // length of 0 passes the check above and is a real wait.
        startSequence(wait(std::exchange(startInUpdate, -1)));
    }
    void pressed() { startSequence(afterPress()); }

    rt::TimedSequence wait(double s) {
        mark("begin");
        co_await rt::seconds(s);
        mark("end");
    }
    rt::TimedSequence afterPress() {
        mark("pressed");
        co_await rt::seconds(0);
        mark("after press");
    }
    // Leaves n + 1 marks, one before each wait and one after the last: zeroWaits(3) marks "step"
    // three times and then "end".
    rt::TimedSequence zeroWaits(int n) {
        for (int i = 0; i < n; ++i) {
            mark("step");
            co_await rt::seconds(0);
        }
        mark("end");
    }
    rt::TimedSequence frameWaits(int n) {
        for (int i = 0; i < n; ++i) {
            mark("frame step");
            co_await rt::nextFrame();
        }
        mark("frame end");
    }
    rt::TimedSequence outer() {
        mark("outer 1");
        // Runs inner up to its first wait before returning, so "inner 1" falls between "outer 1"
        // and "outer 2".
        startSequence(inner());
        mark("outer 2");
        co_await rt::seconds(0.5);
        mark("outer 3");
        startSequence(inner());
        mark("outer 4");
    }
    rt::TimedSequence inner() {
        mark("inner 1");
        co_await rt::seconds(0.5);
        mark("inner 2");
    }
    rt::TimedSequence failing() {
        mark("before");
        // Makes the exception come out of a step resumed during a frame, not out of the call to
        // startSequence.
        co_await rt::nextFrame();
        throw std::runtime_error("broken step");
    }

    /// The frame of the first mark `what`, or -1.
    long frameOf(const std::string& what) const {
        // The earliest mark wins, so a test that uses a name again must clear marks first or it
        // gets the old frame.
        for (auto& m : marks)
            if (m.what == what) return static_cast<long>(m.frame);
        return -1;
    }
    static void describe(rt::ClassBuilder<Sequencer>& c) {
        c.handler("pressed", &Sequencer::pressed);
    }

  private:
    void mark(const std::string& what) { marks.push_back({what, engine().frame()}); }
};

/// Loads the sequence scene and runs its first frame (the Sequencer has started), or null.
Sequencer* openSequenceScene(World& x) {
    x.registry.add<Sequencer>("Sequencer");
    if (!x.load("Sequences")) return nullptr;
    x.frames(1);
    return x.engine.find<Sequencer>();
}

class Sequences : public ::testing::Test {
  protected:
    void SetUp() override {
        seq = openSequenceScene(w);
        ASSERT_NE(seq, nullptr);
    }
    /// Runs frames until `what` is marked (at most `limit`); the frame it was marked in.
    long runUntil(const std::string& what, int limit = 1000, float dt = kStep) {
        // The mark is looked for before each step, so no frame runs once it is there. If the limit
        // is reached first, the result is -1.
        for (int i = 0; i < limit && seq->frameOf(what) < 0; ++i) w.engine.step(dt);
        return seq->frameOf(what);
    }
    World w;
    Sequencer* seq = nullptr;
};

TEST_F(Sequences, TheFirstStepRunsInsideStartSequence) {
    seq->startSequence(seq->wait(1));
    ASSERT_EQ(seq->marks.size(), 1u);
    // No frame has run since startSequence, so the mark must carry the current frame number.
    EXPECT_EQ(seq->marks[0], (Sequencer::Mark{"begin", w.engine.frame()}));
    EXPECT_EQ(seq->runningSequences(), 1);
}

TEST_F(Sequences, ATimedWaitEndsOnTheFrameWhereItsTimeIsUsedUp) {
    struct Case {
        double seconds;
        float dt;
        float timeScale;
        long frames;  // frames after the one the wait began in
    };
    // The count is seconds / (dt * timeScale), rounded up: 0.51 s at 60 frames a second is 30.6,
    // so 31. The long rows guard against rounding: 0.02f is slightly less than 0.02, so 500 of
    // them add up to just under 10, and an exact comparison would end that wait one frame late.
    const std::vector<Case> cases{
        {0.5, kStep, 1, 30},    {1.0, kStep, 1, 60},     {0.1, kStep, 1, 6},
        {3.0, kStep, 1, 180},   {1.0 / 60, kStep, 1, 1}, {0.5, 1.0f / 30, 1, 15},
        {0.5, kStep, 0.5f, 60}, {0.45, kStep, 1, 27},    {0.51, kStep, 1, 31},
        {10.0, 0.02f, 1, 500},  {20.0, kStep, 1, 1200},  {30.0, 0.1f, 1, 300},
    };
    for (const Case& c : cases) {
        for (bool duringAFrame : {false, true}) {
            World fresh;
            Sequencer* s = openSequenceScene(fresh);
            ASSERT_NE(s, nullptr);
            fresh.engine.timeScale = c.timeScale;
            if (duringAFrame) {
                s->startInUpdate = c.seconds;
                // The wait begins inside this frame's update, and the time of this frame must not
                // count towards it: the expected number of frames is the same as for a start
                // between frames.
                fresh.engine.step(c.dt);
            } else {
                s->startSequence(s->wait(c.seconds));
            }
            const long began = s->frameOf("begin");
            // The bound lies above the longest case of 1200 frames, so a wait that never ends
            // fails the comparison below instead of hanging the test.
            for (int i = 0; i < 2000 && s->frameOf("end") < 0; ++i) fresh.engine.step(c.dt);
            EXPECT_EQ(s->frameOf("end") - began, c.frames)
                << c.seconds << " s at dt " << c.dt << ", scale " << c.timeScale
                << (duringAFrame ? ", started in an update" : ", started between frames");
        }
    }
}

TEST_F(Sequences, AWaitOfZeroEndsAtTheNextFrameNeverTheSameOne) {
    // Started from an update, from a press during the input phase, and between frames.
    seq->startInUpdate = 0;
    w.engine.step(kStep);
    const long began = seq->frameOf("begin");
    w.engine.step(kStep);
    EXPECT_EQ(seq->frameOf("end"), began + 1);

    // frameOf returns the first match, so marks of the part before must not be left for the next
    // one.
    seq->marks.clear();
    w.tap({0, -500});
    const long pressed = seq->frameOf("pressed");
    // Without this a missed press would give -1, and the last comparison would look for frame 0.
    ASSERT_GE(pressed, 0);
    EXPECT_EQ(seq->frameOf("after press"), -1) << "not in the frame of the press";
    w.frames(1);
    EXPECT_EQ(seq->frameOf("after press"), pressed + 1);

    seq->marks.clear();
    seq->startSequence(seq->zeroWaits(3));
    w.frames(3);
    std::vector<std::uint64_t> frames;
    for (auto& m : seq->marks) frames.push_back(m.frame);
    const std::uint64_t f = frames.front();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{f, f + 1, f + 2, f + 3})) << "one step a frame";
}

TEST_F(Sequences, TimeScaleZeroFreezesTimedWaitsButNotPressesOrFrameWaits) {
    seq->startSequence(seq->wait(0.5));
    // Uses up 10 of the 30 frames that half a second takes, which leaves 20 for after the pause.
    w.frames(10);
    w.engine.timeScale = 0;
    // Two seconds of unscaled time, four times the whole wait, so the wait would have ended if it
    // ignored the time scale.
    w.frames(120);
    EXPECT_EQ(seq->frameOf("end"), -1);
    EXPECT_EQ(seq->lastDt, 0.0f) << "updates see no time pass";

    seq->startSequence(seq->frameWaits(2));
    w.tap({0, -500});
    EXPECT_GE(seq->frameOf("pressed"), 0) << "a paused game still takes taps";
    w.frames(2);
    EXPECT_GE(seq->frameOf("frame end"), 0) << "a wait for the next frame is not a timed wait";

    w.engine.timeScale = 1;
    // The number of the last paused frame, so the first frame that counts again is resumed + 1.
    const long resumed = static_cast<long>(w.engine.frame());
    EXPECT_EQ(runUntil("end"), resumed + 20) << "the 20 frames that were left";
}

TEST_F(Sequences, ASequenceStartedFromAStepRunsItsFirstStepAtOnceAndWaitsFromThatFrame) {
    seq->startSequence(seq->outer());
    const long f0 = static_cast<long>(w.engine.frame());
    std::vector<std::string> order;
    for (auto& m : seq->marks) order.push_back(m.what);
    EXPECT_EQ(order, (std::vector<std::string>{"outer 1", "inner 1", "outer 2"}));
    EXPECT_EQ(seq->runningSequences(), 2);

    w.frames(30);
    order.clear();
    for (auto& m : seq->marks)
        if (static_cast<long>(m.frame) == f0 + 30) order.push_back(m.what);
    // The inner wait began before the outer one, yet outer is resumed first: the order is that in
    // which the sequences were started, not that in which their waits began.
    EXPECT_EQ(order, (std::vector<std::string>{"outer 3", "inner 1", "outer 4", "inner 2"}))
        << "both half-second waits end at frame 30; the new inner starts inside outer's step";
    EXPECT_EQ(seq->runningSequences(), 1);
    // The second inner began at f0 + 30, so its wait ends at f0 + 60. These 29 frames stop one
    // short of that.
    w.frames(29);
    EXPECT_EQ(seq->runningSequences(), 1) << "the inner started at frame 30 waits from there";
    w.frames(1);
    EXPECT_EQ(seq->runningSequences(), 0);
    EXPECT_EQ(w.engine.liveSequences(), 0);
}

TEST_F(Sequences, AStepThatThrowsEndsItsSequenceWithALogLine) {
    seq->startSequence(seq->failing());
    // Runs on the same behaviour beside the failing sequence. Its 0.1 s takes 6 frames, so it ends
    // within the 10 below, after the other one has thrown.
    seq->startSequence(seq->wait(0.1));
    w.frames(10);
    EXPECT_GE(seq->frameOf("end"), 0) << "other sequences go on";
    EXPECT_EQ(seq->runningSequences(), 0);
    // Exactly one line: the failed sequence is dropped and not resumed, and so not reported, again
    // in later frames.
    ASSERT_EQ(w.logs.size(), 1u);
    EXPECT_NE(w.logs[0].find("a timed sequence of Sequencer failed"), std::string::npos);
}

}  // namespace

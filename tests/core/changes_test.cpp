// What makes a frame count as changed. A frame in which nothing ran counts no change, calls no
// update that would do nothing and keeps its snapshot of the tree; everything that may change
// what is drawn counts, and the snapshot follows the tree when its shape changes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/core/core_world.h"

namespace coretest {
namespace {

/// Counts its updates in `*updates`; has work only while `working`.
class Worker : public rt::Behaviour {
  public:
    bool working = false;
    int* updates = nullptr;
    // `updates` is followed without a null check, so it must be set before a frame in which
    // `working` is true.
    void update(float) override { ++*updates; }
    bool idle() const override { return !working; }
};

/// No update of its own.
class Quiet : public rt::Behaviour {
  public:
    void waitThenHide(double seconds) { startSequence(hideAfter(seconds)); }

  private:
    // `seconds` is taken by value, so the coroutine keeps its own copy across the wait, after
    // waitThenHide has returned. The parameter hides the function's name, hence the qualified
    // rt::seconds in the body.
    rt::TimedSequence hideAfter(double seconds) {
        co_await rt::seconds(seconds);
        node().setActive(false);
    }
};

/// A world whose root holds a Quiet, a Worker and a hidden child, run until it is still.
struct StillWorld {
    StillWorld() {
        root = &world.engine.addRoot(std::make_unique<rt::Node>("Root"));
        quiet = static_cast<Quiet*>(&root->addBehaviour(std::make_unique<Quiet>()));
        worker = static_cast<Worker*>(&root->addBehaviour(std::make_unique<Worker>()));
        // The worker points into this object, so a StillWorld must stay where it was built. The
        // counter is already zero here, although it is declared last, because member initialisers
        // run before the constructor body.
        worker->updates = &updates;
        hidden = &root->addChild("Hidden");
        hidden->setActive(false);
        // These frames take in the changes made by the setup itself, so a test that reads
        // changes() next starts from a still tree.
        world.frames(3);
    }
    World world;
    rt::Node* root;
    rt::Node* hidden;
    Quiet* quiet;
    Worker* worker;
    int updates = 0;
};

TEST(Changes, AStillFrameCountsNothingAndCallsNoIdleUpdate) {
    StillWorld w;
    const auto before = w.world.engine.changes();
    w.world.frames(60);
    EXPECT_EQ(w.world.engine.changes(), before);
    EXPECT_EQ(w.updates, 0);

    // The flag is flipped inside invoke, which counts as a change in its own right. Five frames
    // must then give exactly five updates, so the first frame after the flip already calls update.
    w.world.engine.invoke([&] { w.worker->working = true; });
    w.world.frames(5);
    EXPECT_EQ(w.updates, 5);

    w.world.engine.invoke([&] { w.worker->working = false; });
    // One frame passes before the new baseline is read, to absorb the change from the invoke
    // above. The count must still be 5 at the end, so not even this frame may call update.
    w.world.frames(1);
    const auto idleAgain = w.world.engine.changes();
    w.world.frames(10);
    EXPECT_EQ(w.world.engine.changes(), idleAgain);
    EXPECT_EQ(w.updates, 5);
}

TEST(Changes, EverythingThatMayChangeThePictureCounts) {
    struct Case {
        const char* what;
        std::function<void(StillWorld&)> make;
    };
    const Case cases[] = {
        {"game code run by the engine", [](StillWorld& w) { w.world.engine.invoke([] {}); }},
        {"a node shown", [](StillWorld& w) { w.hidden->setActive(true); }},
        {"a node hidden", [](StillWorld& w) { w.root->setActive(false); }},
        {"a child placed", [](StillWorld& w) { w.root->addChild("New"); }},
        {"a node moved to the scene root", [](StillWorld& w) { w.hidden->setParent(nullptr); }},
        {"a behaviour attached",
         [](StillWorld& w) { w.hidden->addBehaviour(std::make_unique<Quiet>()); }},
        {"a node removed at the end of the frame",
         [](StillWorld& w) { w.world.engine.destroy(*w.hidden); }},
        {"a node removed at once",
         [](StillWorld& w) { w.world.engine.destroyImmediate(*w.hidden); }},
        {"a tap",
         [](StillWorld& w) {
             // The fixture puts no button in the tree, so the tap has to count by itself, whether
             // or not something takes it.
             w.world.tap({0, 0});
         }},
        {"a language switch", [](StillWorld& w) { w.world.engine.setLanguage("vi"); }},
        {"a scene load", [](StillWorld& w) { w.world.load("Next"); }},
        {"a sequence started", [](StillWorld& w) { w.quiet->waitThenHide(1); }},
    };
    for (const Case& c : cases) {
        StillWorld w;
        const auto before = w.world.engine.changes();
        c.make(w);
        // The frame is needed for cases whose effect comes later, such as destroy, which removes
        // its node at the end of the frame. A fresh StillWorld per case keeps one change from
        // hiding another.
        w.world.frames(1);
        EXPECT_GT(w.world.engine.changes(), before) << c.what;
    }
}

TEST(Changes, AWaitCountsNothingUntilItsStepRuns) {
    StillWorld w;
    w.quiet->waitThenHide(0.5);
    // Starting the sequence counts as a change, so one frame passes before the baseline is read.
    // After 1 + 27 = 28 frames the wait must still be running, and after 31 the step must have
    // run. With frames of a sixtieth of a second, 0.5 s is 30 frames, which leaves a little room
    // for rounding on both sides.
    w.world.frames(1);
    const auto waiting = w.world.engine.changes();
    EXPECT_EQ(w.world.engine.liveSequences(), 1);
    w.world.frames(27);
    EXPECT_EQ(w.world.engine.changes(), waiting);
    w.world.frames(3);
    EXPECT_GT(w.world.engine.changes(), waiting);
    EXPECT_FALSE(w.root->activeSelf()) << "the step after the wait ran";
    EXPECT_EQ(w.world.engine.liveSequences(), 0);
}

TEST(Changes, TheFrameFollowsTheTreeWhenItsShapeChanges) {
    StillWorld w;
    int shownUpdates = 0;
    auto worker = std::make_unique<Worker>();
    // The worker has work from the start, so being under a hidden node is the one thing that can
    // hold its updates back.
    worker->working = true;
    worker->updates = &shownUpdates;
    w.hidden->addBehaviour(std::move(worker));
    w.world.frames(5);
    EXPECT_EQ(shownUpdates, 0) << "a hidden node's behaviour is not updated";

    w.hidden->setActive(true);
    w.world.frames(5);
    EXPECT_EQ(shownUpdates, 5) << "shown, it starts and is updated from the next frame on";

    // destroy waits for the end of the frame, so the first of the next five frames still updates
    // the worker: 5 + 1 = 6.
    w.world.engine.destroy(*w.hidden);
    w.world.frames(5);
    EXPECT_EQ(shownUpdates, 6) << "removed at the end of its frame, it is updated no more";
}

}  // namespace
}  // namespace coretest

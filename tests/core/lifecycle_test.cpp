// When behaviours come alive, start and update: at scene load, when a template is placed from
// a set-up step, when added to a live node, when a hidden node is first shown; scene loads
// asked for during a frame; copies of live nodes and where their references point.
#include <gtest/gtest.h>

#include "platform/core/class_builder.h"
#include "platform/core/part_ref.h"
#include "tests/core/core_world.h"

namespace {

using coretest::kStep;
using coretest::Tracer;
using coretest::World;
using Lines = std::vector<std::string>;

/// The play scene's set-up in small: places a room template under the canvas from its awake,
/// then finishes its own state.
class Placer : public rt::Behaviour {
  public:
    rt::Ref<rt::Node> canvas;
    bool ready = false;
    bool copyAliveWhilePlacing = true;
    void awake() override;
    static void describe(rt::ClassBuilder<Placer>& c) { c.field("canvas", &Placer::canvas); }
};

/// The room controller in small: reads the placer's state when it comes alive.
class Placed : public rt::Behaviour {
  public:
    void awake() override {
        auto* placer = engine().find<Placer>();
        coretest::note(std::string("placed awake, set-up ") +
                       (placer && placer->ready ? "complete" : "incomplete"));
    }
    static void describe(rt::ClassBuilder<Placed>&) {}
};

void Placer::awake() {
    coretest::note("placer awake");
    rt::Node* room = engine().instantiateTemplate("Map/Room", canvas.get());
    copyAliveWhilePlacing = room && room->get<Placed>()->alive();
    ready = true;
    coretest::note("placer done");
}

/// Asks for a scene load from its update when armed, and traces what it sees right after.
class Loader : public rt::Behaviour {
  public:
    std::string target;
    void update(float) override {
        if (target.empty()) return;
        bool accepted = engine().loadScene(std::exchange(target, {}));
        coretest::note(std::string("load ") + (accepted ? "accepted" : "refused") + ", still on " +
                       engine().sceneName() +
                       (engine().find("Old") ? " with Old" : " without Old"));
    }
    static void describe(rt::ClassBuilder<Loader>&) {}
};

/// Holds references into and out of its own subtree.
class Linker : public rt::Behaviour {
  public:
    rt::Ref<rt::Node> self, inner, outer;
    rt::PartRef<rt::TextLabel> label;
    rt::Ref<Tracer> innerTracer, outerTracer;
    std::vector<rt::Ref<rt::Node>> list;
    int presses = 0;
    void pressed() { ++presses; }
    static void describe(rt::ClassBuilder<Linker>& c) {
        c.field("self", &Linker::self)
            .field("inner", &Linker::inner)
            .field("outer", &Linker::outer)
            .field("label", &Linker::label)
            .field("innerTracer", &Linker::innerTracer)
            .field("outerTracer", &Linker::outerTracer)
            .field("list", &Linker::list)
            .handler("pressed", &Linker::pressed);
    }
};

/// Attaches a Tracer to its own node from its update, once.
class Adder : public rt::Behaviour {
  public:
    bool done = false;
    bool aliveAtOnce = false;
    void update(float) override {
        if (done) return;
        done = true;
        auto& added = node().addBehaviour(std::make_unique<Tracer>());
        aliveAtOnce = added.alive();
    }
    static void describe(rt::ClassBuilder<Adder>&) {}
};

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        w.registry.add<Placer>("Placer");
        w.registry.add<Placed>("Placed");
        w.registry.add<Loader>("Loader");
        w.registry.add<Linker>("Linker");
    }
    World w;
};

TEST_F(Lifecycle, AwakeRunsInTreeOrderAtLoadThenStartBeforeTheFirstUpdate) {
    ASSERT_TRUE(w.load("Lifecycle"));
    EXPECT_EQ(w.takeTrace(), (Lines{"awake A", "awake A1", "awake A1a", "awake A2", "awake B"}));
    w.frames(2);
    EXPECT_EQ(w.takeTrace(),
              (Lines{"start A", "start A1", "start A1a", "start A2", "start B", "update A",
                     "update A1", "update A1a", "update A2", "update B", "update A", "update A1",
                     "update A1a", "update A2", "update B"}));
}

TEST_F(Lifecycle, ATemplatePlacedInsideAnAwakeComesAliveAfterThatAwakeReturns) {
    ASSERT_TRUE(w.load("Setup"));
    auto* placer = w.engine.find<Placer>();
    ASSERT_NE(placer, nullptr);
    EXPECT_FALSE(placer->copyAliveWhilePlacing) << "the placing step sees the copy not yet alive";
    // The copy comes alive after the placer's awake and after the awakes the load had queued.
    EXPECT_EQ(w.takeTrace(), (Lines{"placer awake", "placer done", "awake Later",
                                    "placed awake, set-up complete", "awake Door"}));
    rt::Node* room = w.engine.find("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->parent(), &w.node("Canvas"));
}

TEST_F(Lifecycle, ABehaviourAddedToALiveNodeComesAliveAtOnce) {
    ASSERT_TRUE(w.load("Lifecycle"));
    w.frames(1);
    w.takeTrace();
    auto& added = w.node("B").addBehaviour(std::make_unique<Tracer>());
    EXPECT_TRUE(added.alive());
    EXPECT_EQ(w.takeTrace(), (Lines{"awake B"}));
    w.frames(1);
    EXPECT_EQ(w.takeTrace(), (Lines{"start B", "update A", "update A1", "update A1a", "update A2",
                                    "update B", "update B"}));

    // Added during a frame, from an update: alive at once too.
    w.registry.add<Adder>("Adder");
    auto& adder = static_cast<Adder&>(w.node("A2").addBehaviour(w.registry.make("Adder")));
    w.frames(2);
    EXPECT_TRUE(adder.aliveAtOnce);

    // Added to a hidden node: alive only once the node is shown.
    auto& waiting = w.node("Late").addBehaviour(std::make_unique<Tracer>());
    EXPECT_FALSE(waiting.alive());
}

TEST_F(Lifecycle, ANodeHiddenAtLoadComesAliveWhenFirstShownAndOnlyOnce) {
    ASSERT_TRUE(w.load("Lifecycle"));
    w.frames(1);
    w.takeTrace();
    rt::Node& late = w.node("Late");
    late.setActive(true);
    EXPECT_EQ(w.takeTrace(), (Lines{"awake Late", "awake LateChild"}))
        << "a child hidden on its own stays asleep";
    late.setActive(false);
    late.setActive(true);
    EXPECT_TRUE(w.takeTrace().empty());
    w.frames(1);
    Lines frame = w.takeTrace();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "start Late"), 1);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "start LateChild"), 1);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "start LateHidden"), 0);
    w.node("LateHidden").setActive(true);
    EXPECT_EQ(w.takeTrace(), (Lines{"awake LateHidden"}));
}

TEST_F(Lifecycle, ASceneAskedForDuringAFrameIsLoadedAtTheEndOfThatFrame) {
    ASSERT_TRUE(w.load("LoadFrom"));
    w.frames(1);
    w.takeTrace();
    w.engine.find<Loader>()->target = "LoadTo";
    w.frames(1);
    EXPECT_EQ(w.engine.sceneName(), "LoadTo");
    EXPECT_EQ(w.takeTrace(), (Lines{"load accepted, still on LoadFrom with Old", "update Old",
                                    "destroy Old", "awake New"}))
        << "the rest of the frame runs on the old scene";
    EXPECT_EQ(w.engine.find("Old"), nullptr);
    EXPECT_EQ(w.engine.find("Loader"), nullptr);
    w.frames(1);
    EXPECT_EQ(w.takeTrace(), (Lines{"start New", "update New"}));
}

TEST_F(Lifecycle, AnUnknownSceneIsRefusedWithALogLineAndTheOldSceneStays) {
    ASSERT_TRUE(w.load("LoadFrom"));
    w.frames(1);
    w.takeTrace();
    w.logs.clear();

    EXPECT_FALSE(w.engine.loadScene("Nowhere"));
    w.engine.find<Loader>()->target = "Nowhere";  // the same, asked during a frame
    w.frames(1);

    EXPECT_EQ(w.engine.sceneName(), "LoadFrom");
    EXPECT_NE(w.engine.find("Old"), nullptr);
    Lines trace = w.takeTrace();
    EXPECT_EQ(trace.front(), "load refused, still on LoadFrom with Old");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "destroy Old"), 0);
    ASSERT_FALSE(w.logs.empty());
    for (const auto& line : w.logs) EXPECT_NE(line.find("Nowhere"), std::string::npos) << line;
}

TEST_F(Lifecycle, ACopyOfALiveNodePointsInsideRefsAtTheCopiesAndKeepsOutsideRefs) {
    ASSERT_TRUE(w.load("Copy"));
    rt::Node& original = w.node("Original");
    rt::Node& outside = w.node("Outside");
    auto* source = original.get<Linker>();
    source->startSequence([]() -> rt::TimedSequence { co_await rt::seconds(10); }());

    rt::Node* copy = w.engine.instantiate(original, &w.node("Shelf"));
    ASSERT_NE(copy, nullptr);
    auto* linker = copy->get<Linker>();
    ASSERT_NE(linker, nullptr);
    rt::Node* inner = copy->childNamed("Inner");
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner, &w.node("Inner"));

    EXPECT_EQ(linker->self.get(), copy);
    EXPECT_EQ(linker->inner.get(), inner);
    EXPECT_EQ(linker->label.node(), inner);
    EXPECT_EQ(linker->innerTracer.get(), inner->childNamed("Deep")->get<Tracer>());
    EXPECT_EQ(linker->outer.get(), &outside);
    EXPECT_EQ(linker->outerTracer.get(), outside.get<Tracer>());
    ASSERT_EQ(linker->list.size(), 2u);
    EXPECT_EQ(linker->list[0].get(), inner);
    EXPECT_EQ(linker->list[1].get(), &outside);
    EXPECT_EQ(source->inner.get(), &w.node("Inner")) << "the original is untouched";

    EXPECT_TRUE(linker->alive()) << "placed from outside any call: alive at once";
    EXPECT_EQ(linker->runningSequences(), 0) << "a copy starts fresh";

    // The copy's key is bound to the copy's controller, not the original's.
    ASSERT_TRUE(w.engine.press(*copy->childNamed("Key")));
    EXPECT_EQ(linker->presses, 1);
    EXPECT_EQ(source->presses, 0);
}

}  // namespace

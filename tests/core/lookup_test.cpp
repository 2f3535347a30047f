// Look-up by name and by class: shown nodes only, depth first in scene order; nodes kept across
// scene loads; the keep-the-first singleton that controllers use.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/class_builder.h"
#include "tests/core/core_world.h"

namespace {

using coretest::Tracer;
using coretest::World;
using Lines = std::vector<std::string>;

// The scene is loaded but no frame is run, so its behaviours are awake and not yet started when a
// test begins. Several nodes share the name X and are told apart by their tags.
class Lookup : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(w.load("Lookup")); }
    // Null becomes "none", so a failed look-up shows as a mismatch instead of a crash.
    static std::string tagOf(const rt::Node* n) { return n ? n->tag : "none"; }
    World w;
};

TEST_F(Lookup, FindSkipsHiddenSubtreesDepthFirstInSceneOrderAndFindAnyDoesNot) {
    struct Case {
        const char* hide;  // node to hide first, or none
        const char* find;  // tag found by find("X")
        const char* findAny;
    };
    const std::vector<Case> cases{
        {"", "deep", "under-hidden"},             // a child's subtree comes before its sibling
        {"Q", "sibling", "under-hidden"},         // a hidden branch hides what is under it
        {"Root", "second-root", "under-hidden"},  // then the next root
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one case's hidden node out of the next. It also takes
        // over the trace sink and clears it when destroyed, so this test reads no trace.
        World fresh;
        ASSERT_TRUE(fresh.load("Lookup"));
        if (*c.hide) fresh.node(c.hide).setActive(false);
        EXPECT_EQ(tagOf(fresh.engine.find("X")), c.find) << "hiding " << c.hide;
        EXPECT_EQ(tagOf(fresh.engine.findAny("X")), c.findAny) << "hiding " << c.hide;
    }
    EXPECT_EQ(w.engine.find("Shut"), nullptr) << "a hidden node itself is not found";
    EXPECT_NE(w.engine.findAny("Shut"), nullptr);
    EXPECT_EQ(w.engine.find("Nothing"), nullptr);
}

// Hiding Q leaves no shown Tracer, although find("X") would still return the sibling: that node
// carries none. Showing Shut then makes the Tracer beneath it the one found.
TEST_F(Lookup, ByClassSeesOnlyShownNodesToo) {
    EXPECT_EQ(tagOf(&w.engine.find<Tracer>()->node()), "deep");
    EXPECT_EQ(tagOf(&w.engine.findBehaviour("Tracer")->node()), "deep");
    w.node("Q").setActive(false);
    EXPECT_EQ(w.engine.find<Tracer>(), nullptr);
    EXPECT_EQ(w.engine.findBehaviour("Tracer"), nullptr);
    w.node("Shut").setActive(true);
    EXPECT_EQ(tagOf(&w.engine.findBehaviour("Tracer")->node()), "under-hidden");
}

TEST_F(Lookup, APersistentNodeSurvivesASceneLoadAndIsStillFound) {
    rt::Node& keep = w.node("R");  // a child: moved to the root when kept
    // Taken before the load, so that its turning empty afterwards proves that Q was destroyed.
    rt::Ref<rt::Node> sceneNode(&w.node("Q"));
    w.engine.markPersistent(keep);
    EXPECT_EQ(keep.parent(), nullptr);
    w.takeTrace();

    ASSERT_TRUE(w.load("Next"));
    EXPECT_EQ(w.engine.find("R"), &keep);
    EXPECT_EQ(tagOf(w.engine.find("X")), "deep") << "its subtree comes with it";
    EXPECT_FALSE(sceneNode) << "the rest of the old scene is gone";
    EXPECT_NE(w.engine.find("NextThing"), nullptr);
    // A destroyed subtree would have written "destroy X", and waking it again would have written
    // "awake X".
    EXPECT_EQ(w.takeTrace(), Lines{}) << "the kept node's behaviours were not destroyed";
    w.frames(1);
    // The start was still pending from the first scene, as no frame had run; it carries over the
    // load.
    EXPECT_EQ(w.takeTrace(), (Lines{"start X", "update X"}));
    ASSERT_TRUE(w.load("Lookup"));
    EXPECT_EQ(w.count("R"), 2) << "the scene's own R and the kept one";
    EXPECT_NE(w.engine.find("R"), &keep) << "the scene's roots come before the kept ones";
}

/// Keeps the first instance in a class-wide reference; a later copy removes itself at once.
class Singleton : public rt::Behaviour {
  public:
    // Being static, it outlives every World. It has to clear when its target is destroyed, or the
    // first copy in the next test would take itself for a duplicate.
    static rt::Ref<Singleton> instance;
    void awake() override {
        if (instance && instance.get() != this) {
            coretest::note("duplicate removes itself");
            engine().destroyImmediate(node());
            // Leaves before the lines below, which would make the removed copy the kept instance.
            return;
        }
        instance = this;
        // Without this the next scene load would destroy the kept node, and no later copy would
        // ever meet it.
        engine().markPersistent(node());
        coretest::note("kept");
    }
    void start() override { coretest::note("singleton start"); }
    void update(float) override { coretest::note("singleton update"); }
    void onDestroy() override { coretest::note("singleton destroy"); }
    static void describe(rt::ClassBuilder<Singleton>&) {}
};
rt::Ref<Singleton> Singleton::instance;

// The frame lets the first keeper start before the trace is emptied, so a later "singleton start"
// could only come from a copy. The pointer to it stays usable across loads because the node is
// persistent.
class Keepers : public ::testing::Test {
  protected:
    void SetUp() override {
        w.registry.add<Singleton>("Singleton");
        ASSERT_TRUE(w.load("Keepers"));
        w.frames(1);
        first = &w.node("Keeper");
        w.takeTrace();
    }
    World w;
    rt::Node* first = nullptr;
};

// The old scene's Local goes first, then the copy wakes and removes itself, then the new Local
// wakes. The copy's Tracer writes neither "awake Keeper" nor "destroy Keeper", since it never came
// alive.
TEST_F(Keepers, ASecondCopyRemovesItselfInItsAwakeBeforeItCanStartOrUpdate) {
    ASSERT_TRUE(w.load("Keepers"));
    EXPECT_EQ(w.takeTrace(), (Lines{"destroy Local", "duplicate removes itself",
                                    "singleton destroy", "awake Local"}))
        << "the copy's other behaviour never comes alive";
    EXPECT_EQ(w.count("Keeper"), 1);
    EXPECT_EQ(w.engine.find("Keeper"), first);
    EXPECT_EQ(Singleton::instance->node().name, "Keeper");
    EXPECT_EQ(&Singleton::instance->node(), first);
    w.frames(1);
    EXPECT_EQ(w.takeTrace(),
              (Lines{"start Local", "update Local", "singleton update", "update Keeper"}))
        << "only the first keeper runs: no start or update of the copy";
}

TEST_F(Keepers, TheClassWideReferenceClearsWhenItsControllerGoes) {
    ASSERT_TRUE(Singleton::instance);
    // The pointer dangles from here on, so the rest of the test goes through the class-wide
    // reference.
    w.engine.destroyImmediate(*first);
    EXPECT_FALSE(Singleton::instance);
    ASSERT_TRUE(w.load("Keepers"));
    EXPECT_TRUE(Singleton::instance) << "the next copy becomes the kept one";
    Lines trace = w.takeTrace();
    // The trace covers both the removal and the reload: one destroy for the old keeper, and one
    // "kept" for the copy that replaced it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "destroy Keeper"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "kept"), 1);
}

}  // namespace

// Presses and pointer input: the control pressed last, controls that refuse presses, taps that
// go to the top-most control, and drags on objects with a trigger area.
#include <gtest/gtest.h>

#include "tests/core/core_world.h"

namespace {

using coretest::World;
using Lines = std::vector<std::string>;

// Each test starts from a loaded scene whose behaviours have had one frame and whose trace is
// empty, so the first takeEvents() in a test returns only what that test caused.
class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(w.load("Input"));
        w.frames(1);
        w.takeEvents();
    }
    /// What a press of `name` wrote: the controller is the scene's Tracer on "Controller".
    static std::string pressOf(const std::string& name) { return "pressed Controller by " + name; }
    bool pressable(const std::string& name) const {
        for (rt::Node* n : w.engine.pressableButtons())
            if (n->name == name) return true;
        return false;
    }
    World w;
};

// The handler itself asks the engine for pressedLast and writes the name into its line. Were the
// control recorded after the handlers, the first line would end in "nobody" and the second in
// "Over".
TEST_F(Input, PressMakesTheControlThePressedLastBeforeItsHandlersRun) {
    EXPECT_TRUE(w.engine.press(w.node("Over")));
    EXPECT_EQ(w.takeEvents(), Lines{pressOf("Over")});
    EXPECT_EQ(w.engine.pressedLast(), &w.node("Over"));
    EXPECT_TRUE(w.engine.press(w.node("Under")));
    EXPECT_EQ(w.takeEvents(), Lines{pressOf("Under")});
}

TEST_F(Input, DisabledNonInteractableAndHiddenControlsRefusePressesAndTaps) {
    struct Case {
        const char* name;
        rt::Vec2 at;
    };
    const std::vector<Case> cases{
        {"Disabled", {-400, 600}},      // button part switched off
        {"Dimmed", {-400, 250}},        // not interactable
        {"HiddenButton", {-400, -50}},  // hidden itself
        {"InShut", {-400, -400}},       // under a hidden parent
    };
    // Gives pressedLast a known value, so a refused press that still overwrote it would show up in
    // the loop.
    w.engine.press(w.node("Under"));
    w.takeEvents();
    for (const Case& c : cases) {
        EXPECT_FALSE(w.engine.press(w.node(c.name))) << c.name;
        w.tap(c.at);
        EXPECT_EQ(w.takeEvents(), Lines{}) << c.name;
        EXPECT_EQ(w.engine.pressedLast(), &w.node("Under")) << c.name << " left pressedLast";
        EXPECT_FALSE(pressable(c.name)) << c.name;
    }
    // Shows that the list is not simply empty, which would satisfy the checks in the loop as well.
    EXPECT_TRUE(pressable("Over"));

    // The same states set while playing.
    rt::Node& over = w.node("Over");
    // Each state is undone before the next is set, so every refusal has a single cause.
    over.button->enabled = false;
    EXPECT_FALSE(w.engine.press(over));
    over.button->enabled = true;
    over.button->interactable = false;
    EXPECT_FALSE(w.engine.press(over));
    over.button->interactable = true;
    // Over stays active itself here; hiding the canvas above it is enough to refuse the press.
    w.node("Canvas").setActive(false);
    EXPECT_FALSE(w.engine.press(over));
    EXPECT_EQ(w.takeEvents(), Lines{});
}

TEST_F(Input, ATapGoesToTheTopMostControlUnderTheFinger) {
    struct Case {
        rt::Vec2 down, up;
        const char* pressed;  // empty: nothing
        const char* why;
    };
    const std::vector<Case> cases{
        {{0, 600}, {0, 600}, "Over", "where two overlap, the later one is on top"},
        {{200, 600}, {200, 600}, "Over", "only over Over"},
        {{-120, 600}, {-120, 600}, "Under", "only over Under"},
        {{0, 250}, {0, 250}, "", "a picture over a button shields it"},
        {{0, -50}, {0, -50}, "Glassed", "a picture that takes no taps does not"},
        {{0, -400}, {0, -400}, "WithIcon", "a tap on a button's own picture presses the button"},
        {{120, -400}, {120, -400}, "WithIcon", "beside its picture"},
        {{0, -900}, {0, -900}, "", "nothing there"},
        {{200, 600}, {200, 300}, "", "the finger left the button before it rose"},
        {{-120, 600}, {200, 600}, "", "down on one control, up on another"},
    };
    // All cases share one world, so pressedLast still holds the control of an earlier case when
    // nothing is pressed; it is compared only where a press is expected.
    for (const Case& c : cases) {
        w.engine.pointerDown(c.down);
        w.engine.pointerUp(c.up);
        w.frames(1);
        Lines expected = *c.pressed ? Lines{pressOf(c.pressed)} : Lines{};
        EXPECT_EQ(w.takeEvents(), expected) << c.why;
        if (*c.pressed) {
            EXPECT_EQ(w.engine.pressedLast(), &w.node(c.pressed)) << c.why;
        }
    }
}

TEST_F(Input, ADragOnATriggerAreaObjectGetsDownHeldEveryFrameAndUp) {
    // The vectors are compared element by element, so the order of the draggables counts too.
    EXPECT_EQ(w.engine.draggables(),
              (std::vector<rt::Node*>{&w.node("Jug"), &w.node("Box"), &w.node("Ball")}));
    w.engine.pointerDown({420, -700});  // on the jug, beside its lid
    w.frames(1);
    EXPECT_EQ(w.takeEvents(), Lines{"down Jug"});
    // One move followed by three frames gives three held lines: they are counted by frames, not by
    // pointer moves.
    w.engine.pointerMove({384, -768});
    w.frames(3);
    EXPECT_EQ(w.takeEvents(), (Lines{"held Jug", "held Jug", "held Jug"}));
    // The move to (384, -768) divides by 192 without remainder, giving 2 and -4, so exact
    // comparison works.
    EXPECT_EQ(w.engine.pointerWorld().x, 2.0f) << "world units: canvas / 192";
    EXPECT_EQ(w.engine.pointerWorld().y, -4.0f);
    w.engine.pointerUp({384, -768});
    w.frames(2);
    EXPECT_EQ(w.takeEvents(), Lines{"up Jug"}) << "no held once released, and no press";
}

TEST_F(Input, AButtonOverATriggerAreaTakesTheTapAndAnAreaSwitchedOffTakesNoDrag) {
    // This point lies on the lid; (420, -700) lies on the jug beside it and is used below to show
    // that the switched-off area no longer answers there.
    w.tap({350, -700});
    EXPECT_EQ(w.takeEvents(), Lines{pressOf("Lid")});

    w.node("Jug").trigger->enabled = false;
    EXPECT_EQ(w.engine.draggables(), (std::vector<rt::Node*>{&w.node("Box"), &w.node("Ball")}));
    w.engine.pointerDown({420, -700});
    w.frames(2);
    w.engine.pointerUp({420, -700});
    w.frames(1);
    EXPECT_EQ(w.takeEvents(), Lines{});
}

// tap() sends down and up before its single frame, so a dragged object writes "down" and "up" with
// no "held" between them.
TEST_F(Input, APointerDownGoesToWhateverIsTopMostButtonOrDraggable) {
    struct Case {
        rt::Vec2 at;
        Lines events;
        const char* why;
    };
    const std::vector<Case> cases{
        {{0, -750}, {}, "a picture over a draggable object shields it, as it shields buttons"},
        {{-200, -750}, {"down Ball", "up Ball"}, "an object drawn over a button takes the drag"},
        {{-200, -680}, {"down Ball", "up Ball"}, "a picture inside the object drags it"},
        {{-250, -750}, {pressOf("Bell")}, "beside the object the button takes the tap"},
        {{450, 250}, {}, "a control collapsed to scale 0 takes nothing, not even at its centre"},
    };
    for (const Case& c : cases) {
        w.tap(c.at);
        EXPECT_EQ(w.takeEvents(), c.events) << c.why;
    }
}

/// Attaches another behaviour to its own node when pressed on.
class Grower : public rt::Behaviour {
  public:
    // Lengthens the node's behaviour list while the engine is still handing the event to the
    // behaviours in that list.
    void onPointerDown() override { node().addBehaviour(std::make_unique<coretest::Tracer>()); }
    void onTriggerEnter(rt::Node&) override { onPointerDown(); }
    static void describe(rt::ClassBuilder<Grower>&) {}
};

// Grower comes before the Tracer, so the list grows before the Tracer gets its turn. The new
// Tracer writes "awake Crate" and the one present from the start writes "down Crate"; a second
// "down Crate" would mean the newcomer was handed the event too.
TEST_F(Input, AHookMayAttachBehavioursToItsOwnNode) {
    auto crate = std::make_unique<rt::Node>("Crate");
    crate->localPosition = {-350, -750, 0};
    crate->trigger.emplace();
    crate->addBehaviour(std::make_unique<Grower>());
    crate->addBehaviour(std::make_unique<coretest::Tracer>());
    rt::Node& node = w.engine.addRoot(std::move(crate));
    w.takeEvents();

    w.engine.pointerDown({-350, -750});
    w.frames(1);
    EXPECT_EQ(w.takeEvents(), (Lines{"awake Crate", "down Crate"}))
        << "the behaviour attached during the event is alive but not handed that event";
    w.engine.dispatchTrigger(node, w.node("Jug"), true);
    // Two behaviours attached by the test, one added by the pointer press and one by the trigger
    // call make four.
    EXPECT_EQ(node.behaviours().size(), 4u);
}

}  // namespace

#pragma once
// A small game world for the physics tests: an engine over an empty content folder with the
// Box2D world attached, and helpers that build trigger areas and bodies in code. Every area
// carries a Recorder that writes what it hears into one shared list.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box2d_physics.h"

namespace physics_test {

/// Writes "<its node's name> enter|leave <other node's tag>" for every contact it hears and,
/// when asked to, reacts to its first enter.
class Recorder : public rt::Behaviour {
  public:
    enum class Reaction {
        None,
        RemoveSelf,
        RemoveSelfAtEndOfFrame,
        RemoveOther,
        SwitchOffOther,
        HideOther
    };
    std::vector<std::string>* events = nullptr;
    Reaction onEnter = Reaction::None;
    rt::Ref<rt::Node> victim;  // removed at once by the first recorder to hear an enter
    size_t seenInUpdate = 0;   // how many events had arrived when this frame's update ran

    void update(float) override { seenInUpdate = events->size(); }
    /// Idle while nothing new was heard, so a world of recorders can rest.
    bool idle() const override { return seenInUpdate == events->size(); }
    void onTriggerEnter(rt::Node& other) override;
    void onTriggerLeave(rt::Node& other) override;
    static void describe(rt::ClassBuilder<Recorder>&) {}

  private:
    void react(rt::Node& other);
    bool reacted_ = false;
};

class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60;

    PhysicsTest();
    ~PhysicsTest() override;

    /// A root node at canvas position `at` with a trigger box of `size` and a Recorder.
    rt::Node& area(const std::string& name, const std::string& tag, rt::Vec2 at,
                   rt::Vec2 size = {100, 100});
    /// The same under `parent`, at local position `at`.
    rt::Node& childArea(rt::Node& parent, const std::string& name, const std::string& tag,
                        rt::Vec2 at, rt::Vec2 size = {100, 100});
    /// A root node with a physics body and no box.
    rt::Node& body(const std::string& name, rt::Vec2 at, rt::PhysicsBody b = {});
    static Recorder& recorder(rt::Node& n) { return *n.get<Recorder>(); }
    /// Steps `count` frames. What the test wrote to nodes before counts as one change, as the
    /// game's writes inside a frame do; the frames after it may rest.
    void frames(int count = 1);
    /// Steps `count` frames and counts no change of its own: what the test changed must have
    /// been seen by the engine itself.
    void framesUncounted(int count);
    /// The events heard since the last call.
    std::vector<std::string> takeEvents();

    std::filesystem::path dir_;
    rt::Registry registry_;
    std::vector<std::string> events_;
    std::vector<std::string> logs_;
    rt::Box2DPhysics physics_;  // outlives the engine, which points at it
    std::unique_ptr<rt::ContentStore> content_;
    std::unique_ptr<rt::Engine> engine_;

  private:
    void withRecorder(rt::Node& n, const std::string& tag, rt::Vec2 size);
};

}  // namespace physics_test

#pragma once
// The engine's view of the physics world (platform/physics implements it on Box2D).

namespace rt {

class Engine;
class Node;

class PhysicsStepper {
  public:
    virtual ~PhysicsStepper() = default;
    /// Moves bodies by `dt` scaled seconds and then delivers the contacts that began or ended in
    /// this step through Engine::dispatchTrigger, after the world has finished stepping.
    virtual void step(Engine& engine, float dt) = 0;
    /// True when the last step moved no node and left nothing to report: a step with no change
    /// of the nodes since would do nothing, and the engine leaves it out.
    virtual bool resting() const { return false; }
    /// Forgets everything (a new scene is about to be built).
    virtual void clear() = 0;
};

}  // namespace rt

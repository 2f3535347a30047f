#pragma once
// Behaviour: the base class of every controller attached to a node.
//
// Lifecycle, in the order the engine calls it:
//   awake()        once, when the node is first active in the scene. Behaviours placed by a
//                  call (a scene load, a template copy, showing a node) come alive after that
//                  call has finished, in tree order. A behaviour added to a live node comes
//                  alive at once.
//   start()        once, before the behaviour's first update, if it is enabled.
//   update(dt)     every frame while enabled and its node is active; dt is scaled time. Left
//                  out in a frame where idle() says it would do nothing, and never called again
//                  once the base class's empty one has run (an override never calls it).
//   onPointerDown / onPointerHeld (every frame while held) / onPointerUp
//                  when the player presses an object with a trigger area.
//   onTriggerEnter / onTriggerLeave(other)
//                  after the physics step, when another trigger area starts or stops touching
//                  this node's area.
//   onLanguageChanged()
//                  after the player switched language, once labels that name a text key show
//                  the new language; a behaviour that writes texts itself writes them again.
//   onDestroy()    when the node is removed (at once or at the end of the frame), or when the
//                  scene it lives in is replaced. Its sequences stop with it.
// Subclasses override these hooks and add no virtual functions of their own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/observer.h"
#include "platform/core/sequence.h"

namespace rt {

class Node;
class Engine;

class Behaviour : public Observable {
  public:
    Behaviour() = default;
    /// A copy (for a copied node) starts fresh: not alive, no sequences, not attached.
    Behaviour(const Behaviour& o) : Observable(o), enabled(o.enabled) {}
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    bool enabled = true;

    virtual void awake() {}
    virtual void start() {}
    virtual void update(float /*dt*/) { emptyUpdate_ = true; }
    /// True when update(dt) would return at once in this frame, so the engine leaves it out
    /// and a frame where nothing else happens counts as still. Read the same fields the
    /// update's first test reads; the default never claims to be idle.
    virtual bool idle() const { return false; }
    virtual void onPointerDown() {}
    virtual void onPointerHeld() {}
    virtual void onPointerUp() {}
    virtual void onTriggerEnter(Node& /*other*/) {}
    virtual void onTriggerLeave(Node& /*other*/) {}
    virtual void onLanguageChanged() {}
    virtual void onDestroy() {}

    /// The registered class name ("GameManager"), set when the behaviour is made by the registry.
    const std::string& className() const { return className_; }

    Node& node() const { return *node_; }
    Engine& engine() const;
    bool alive() const { return awoken_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }

    /// Starts a sequence owned by this behaviour; its first step runs before this returns.
    void startSequence(TimedSequence seq);
    int runningSequences() const;

  private:
    friend class Engine;
    friend class Node;
    friend class Registry;
    /// True when a sequence ran a step (a step may change what is drawn).
    bool tickSequences(double scaledDt, std::uint64_t frame);
    void stopSequences() { sequences_.clear(); }

    Node* node_ = nullptr;
    std::string className_;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool emptyUpdate_ = false;  // the class has no update of its own
    std::vector<TimedSequence> sequences_;
};

}  // namespace rt

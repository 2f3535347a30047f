#pragma once
// Node: one object of the running scene (the scene node). A node has a name, a tag, an active flag,
// a local transform in canvas units (position, scale, z rotation), a rectangle size, ordered
// children, optional parts and any number of behaviours. It is active in the scene only when it and
// all its parents are active; look-ups by name see only such nodes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/observer.h"
#include "platform/core/parts.h"

namespace rt {

class Behaviour;
class Engine;

class Node : public Observable {
  public:
    explicit Node(std::string name = {});
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float rotation = 0;    // degrees about z, counter-clockwise
    Vec2 size{100, 100};   // rectangle size in canvas units
    bool stretch = false;  // size follows the parent's size plus sizeDelta
    Vec2 sizeDelta;

    std::optional<TextLabel> label;
    std::optional<ImageView> image;
    std::optional<ButtonControl> button;
    std::optional<AnimatorHandle> animator;
    std::optional<AudioSource> audio;
    std::optional<PhysicsBody> body;
    std::optional<TriggerArea> trigger;
    std::optional<PagedScrollView> pages;

    // --- tree ---
    Node* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child number i, or null when there is none.
    Node* child(int i) const;
    Node* childNamed(const std::string& n) const;
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int siblingIndex() const;
    /// Path from the root of its tree, "Canvas/Panel/Slot3".
    std::string path() const;

    /// Moves this node (and its subtree) under a new parent, keeping its local transform.
    void setParent(Node* newParent);

    // --- activity ---
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Shows or hides the node. Behaviours that become active for the first time come alive
    /// once the call that showed them has finished.
    void setActive(bool on);

    // --- transform ---
    /// Position of the node's centre in canvas units (origin at the screen centre).
    Vec3 canvasPosition() const;
    void setCanvasPosition(Vec3 p);
    /// Position in world units (canvas / 192), as the camera and physics see it.
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec2 worldScale() const;
    float worldRotation() const;
    /// Rectangle size, following the parent when stretched.
    Vec2 rectSize() const;

    // --- behaviours ---
    /// Attaches a behaviour. On a node that is live, it comes alive at once.
    Behaviour& addBehaviour(std::unique_ptr<Behaviour> b);
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    template <class T>
    T* get() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    Behaviour* behaviourOfClass(const std::string& className) const;

    Engine* engine() const { return engine_; }
    bool destroyed() const { return destroyed_; }
    std::uint64_t id() const { return id_; }

    /// Adds a child at the end (the tree takes ownership) and returns it.
    Node& addChild(std::unique_ptr<Node> n);
    Node& addChild(std::string childName);

  private:
    friend class Engine;
    friend struct Prototype;
    std::unique_ptr<Node> detach();
    void attachEngine(Engine* e);

    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    bool playedOnAwake_ = false;  // its audio source has had its play on awake
    Node* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::uint64_t id_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace rt

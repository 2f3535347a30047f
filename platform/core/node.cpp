/*
 * Nodes own their children and keep a plain pointer up to the parent, so paths, activity and
 * transforms are worked out by climbing on each call, with nothing cached. Positions are composed
 * in canvas units and scaled by 192 for world units. When a node has an engine, changes to the
 * tree or to activity are announced through treeChanged, and nodes that come up active through
 * nodeBecameActive. Moving a subtree means taking its unique_ptr from the old owner and handing it
 * to the new one.
 */
#include "platform/core/node.h"

#include <cmath>
#include <numbers>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace rt {

namespace {
// Turns counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Node::Node(std::string n) : name(std::move(n)) {}

Node::~Node() {
    // Children and behaviours go first so that their refs to this node are still valid while
    // they are torn down.
    behaviours_.clear();
    children_.clear();
}

Node* Node::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

Node* Node::childNamed(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    for (int i = 0; i < parent_->childCount(); ++i)
        if (parent_->children_[static_cast<size_t>(i)].get() == this) return i;
    return 0;
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return !destroyed_;
}

void Node::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    if (engine_) engine_->treeChanged();
    // A node switched on under a hidden parent is still not active in the scene, so it is not
    // reported here.
    if (on && engine_ && activeInHierarchy()) engine_->nodeBecameActive(*this);
}

Vec3 Node::canvasPosition() const {
    if (!parent_) return localPosition;
    Vec3 p = parent_->canvasPosition();
    Vec2 s = parent_->worldScale();
    // Scale comes first, then rotation, then the parent's offset. With a root parent at (100, 0),
    // scale 2 and rotation 90, a local (10, 0) becomes (20, 0), then (0, 20), and lands at (100,
    // 20).
    Vec2 local = rotate({localPosition.x * s.x, localPosition.y * s.y}, parent_->worldRotation());
    return {p.x + local.x, p.y + local.y, p.z + localPosition.z};
}

void Node::setCanvasPosition(Vec3 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    Vec3 pp = parent_->canvasPosition();
    Vec2 s = parent_->worldScale();
    // Undoes canvasPosition in reverse order: rotation first, then scale. An axis scaled to 0
    // cannot be inverted, so its local value becomes 0.
    Vec2 d = rotate({p.x - pp.x, p.y - pp.y}, -parent_->worldRotation());
    localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, p.z - pp.z};
}

Vec3 Node::worldPosition() const {
    Vec3 c = canvasPosition();
    return {c.x / kCanvasPerWorld, c.y / kCanvasPerWorld, c.z};
}

void Node::setWorldPosition(Vec3 p) {
    setCanvasPosition({p.x * kCanvasPerWorld, p.y * kCanvasPerWorld, p.z});
}

Vec2 Node::worldScale() const {
    Vec2 s{localScale.x, localScale.y};
    for (const Node* n = parent_; n; n = n->parent_) {
        s.x *= n->localScale.x;
        s.y *= n->localScale.y;
    }
    return s;
}

float Node::worldRotation() const {
    float r = rotation;
    for (const Node* n = parent_; n; n = n->parent_) r += n->rotation;
    return r;
}

Vec2 Node::rectSize() const {
    // A stretched root has no parent to follow and uses its own size.
    if (stretch && parent_) return parent_->rectSize() + sizeDelta;
    return size;
}

Behaviour& Node::addBehaviour(std::unique_ptr<Behaviour> b) {
    b->node_ = this;
    // Taken now, since b is empty after the move.
    Behaviour& ref = *b;
    behaviours_.push_back(std::move(b));
    if (engine_) engine_->treeChanged();
    if (engine_ && activeInHierarchy()) {
        engine_->invoke([&] {
            if (!ref.awoken_) {
                // Set before the call, so code reached from awake() finds the flag already up.
                ref.awoken_ = true;
                ref.awake();
            }
        });
    }
    return ref;
}

Behaviour* Node::behaviourOfClass(const std::string& className) const {
    for (auto& b : behaviours_)
        if (b->className() == className && !b->destroyed()) return b.get();
    return nullptr;
}

Node& Node::addChild(std::unique_ptr<Node> n) {
    n->parent_ = this;
    Node& ref = *n;
    children_.push_back(std::move(n));
    if (engine_) {
        engine_->treeChanged();
        // The whole subtree gets its engine before it is reported active. parent_ was set earlier
        // because activeInHierarchy climbs through it.
        ref.attachEngine(engine_);
        if (ref.activeInHierarchy()) engine_->nodeBecameActive(ref);
    }
    return ref;
}

Node& Node::addChild(std::string childName) {
    return addChild(std::make_unique<Node>(std::move(childName)));
}

std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    for (auto it = sib.begin(); it != sib.end(); ++it) {
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise destroy this node.
            std::unique_ptr<Node> self = std::move(*it);
            sib.erase(it);
            parent_ = nullptr;
            if (engine_) engine_->treeChanged();
            return self;
        }
    }
    return nullptr;
}

void Node::setParent(Node* newParent) {
    if (newParent == parent_ || newParent == this) return;
    std::unique_ptr<Node> self;
    if (parent_) {
        self = detach();
    } else if (engine_) {
        self = engine_->takeRoot(*this);
    }
    // A root without an engine has no owner here to take it from, so the call leaves it where it
    // is.
    if (!self) return;
    if (newParent) {
        newParent->addChild(std::move(self));
    } else if (engine_) {
        engine_->addRoot(std::move(self));
    }
}

void Node::attachEngine(Engine* e) {
    engine_ = e;
    // Each node is registered before its children, so a parent comes ahead of its subtree.
    e->registerNode(*this);
    for (auto& c : children_) c->attachEngine(e);
}

}  // namespace rt

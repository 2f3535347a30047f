#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/audio_out.h"
#include "platform/core/physics_stepper.h"
#include "platform/services/services.h"

namespace rt {

namespace {
// A finger that moves farther than this between press and release is swiping, not tapping.
constexpr float kSwipeSlop = 24.0f;
// A swipe of this share of a page turns it.
constexpr float kSwipeTurn = 0.15f;
// How fast a paged view eases to its page: the share of the distance covered per second.
constexpr float kPageEaseRate = 14.0f;

// A node of no width or height (a panel collapsed to scale 0) covers no point, not even its
// own centre.
bool contains(const Node& n, Vec2 p) {
    Vec3 c = n.canvasPosition();
    Vec2 s = n.worldScale();
    Vec2 r = n.rectSize();
    float hw = std::abs(r.x * s.x) / 2, hh = std::abs(r.y * s.y) / 2;
    if (hw <= 0 || hh <= 0) return false;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

bool triggerContains(const Node& n, Vec2 p) {
    Vec3 c = n.canvasPosition();
    Vec2 s = n.worldScale();
    const TriggerArea& t = *n.trigger;
    float cx = c.x + t.offset.x * s.x, cy = c.y + t.offset.y * s.y;
    float hw = std::abs(t.size.x * s.x) / 2, hh = std::abs(t.size.y * s.y) / 2;
    if (hw <= 0 || hh <= 0) return false;
    return p.x >= cx - hw && p.x <= cx + hw && p.y >= cy - hh && p.y <= cy + hh;
}

bool takesDrags(const Node& n) {
    return n.trigger && n.trigger->enabled && !n.behaviours().empty();
}

// Calls `fn` on each live behaviour the node had when the event began. Index loop: a hook may
// attach behaviours to its own node, which grows the list under the loop.
template <class F>
void forLiveBehaviours(Node& n, F&& fn) {
    const size_t count = n.behaviours().size();
    for (size_t i = 0; i < count && i < n.behaviours().size(); ++i) {
        Behaviour& b = *n.behaviours()[i];
        if (b.alive()) fn(b);
    }
}

template <class F>
bool visit(Node& n, bool activeOnly, F& fn) {
    if (activeOnly && !n.activeSelf()) return true;
    if (!fn(n)) return false;
    // Index loop: a visitor must not change the tree, but children() may be read freely.
    for (auto& c : n.children())
        if (!visit(*c, activeOnly, fn)) return false;
    return true;
}
}  // namespace

Engine::Engine(const Registry& registry, ContentStore& content, LogFn log)
    : registry_(registry), content_(content), log_(std::move(log)) {}

Engine::~Engine() {
    // Tear the world down as a scene change would, so onDestroy runs and refs clear.
    for (auto& r : sceneRoots_) destroyNow(*r, false);
    for (auto& r : persistentRoots_) destroyNow(*r, false);
    sceneRoots_.clear();
    persistentRoots_.clear();
    graveyard_.clear();
}

void Engine::log(const std::string& line) const {
    if (log_) log_(line);
}

// ---------------------------------------------------------------- language

const std::string& Engine::language() const {
    static const std::string fallback = "en";
    if (!language_.empty()) return language_;
    return services_ ? services_->locale().language() : fallback;
}

void Engine::setLanguage(const std::string& code) {
    language_ = code;
    markChanged();
    for (Node* root : roots()) applyTexts(*root);
    // Collected first: a hook may place or remove nodes.
    std::vector<Ref<Behaviour>> live;
    forEachNode(false, [&](Node& n) {
        for (auto& b : n.behaviours())
            if (b->alive()) live.emplace_back(b.get());
        return true;
    });
    for (auto& b : live)
        if (b) b->onLanguageChanged();
}

std::string Engine::text(const std::string& key) const {
    if (const std::string* t = content_.texts().find(language(), key)) return *t;
    log("texts: no \"" + key + "\" in the " + language() + " table");
    return key;
}

void Engine::applyTexts(Node& subtree) const {
    if (subtree.label && !subtree.label->key.empty())
        subtree.label->text = text(subtree.label->key);
    for (auto& c : subtree.children()) applyTexts(*c);
}

// ---------------------------------------------------------------- scenes

bool Engine::loadScene(const std::string& name) {
    if (!content_.scene(name)) {
        log("scene \"" + name + "\" cannot be loaded");
        return false;
    }
    if (inFrame_ || invokeDepth_ > 0) {
        scheduledLoad_ = name;
        return true;
    }
    applyLoad(name);
    return true;
}

void Engine::runScheduledLoad() {
    if (scheduledLoad_.empty()) return;
    std::string name = std::move(scheduledLoad_);
    scheduledLoad_.clear();
    applyLoad(name);
}

void Engine::applyLoad(const std::string& name) {
    const Prototype* proto = content_.scene(name);
    if (!proto) return;
    auto old = std::move(sceneRoots_);
    sceneRoots_.clear();
    for (auto& r : old) {
        destroyNow(*r, false);
        graveyard_.push_back(std::move(r));
    }
    if (physics_) physics_->clear();
    treeChanged();
    pressTarget_ = nullptr;
    dragTarget_ = nullptr;
    swipeView_ = nullptr;
    pressedLast_ = nullptr;
    sceneName_ = name;
    invoke([&] {
        for (auto& r : cloneForest(proto->roots, registry_)) applyTexts(addRoot(std::move(r)));
    });
}

void Engine::markPersistent(Node& n) {
    if (n.persistent_) return;
    std::unique_ptr<Node> self = n.parent() ? n.detach() : takeRoot(n);
    if (!self) return;
    self->persistent_ = true;
    persistentRoots_.push_back(std::move(self));
    treeChanged();
}

std::vector<Node*> Engine::roots() const {
    std::vector<Node*> out;
    for (auto& r : sceneRoots_) out.push_back(r.get());
    for (auto& r : persistentRoots_) out.push_back(r.get());
    return out;
}

Node& Engine::addRoot(std::unique_ptr<Node> n) {
    Node& ref = *n;
    sceneRoots_.push_back(std::move(n));
    treeChanged();
    ref.attachEngine(this);
    if (ref.activeSelf()) nodeBecameActive(ref);
    return ref;
}

std::unique_ptr<Node> Engine::takeRoot(Node& n) {
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == &n) {
                std::unique_ptr<Node> self = std::move(*it);
                list->erase(it);
                treeChanged();
                return self;
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- look-up

void Engine::forEachNode(bool activeOnly, const std::function<bool(Node&)>& fn) const {
    for (auto& r : sceneRoots_)
        if (!visit(*r, activeOnly, fn)) return;
    for (auto& r : persistentRoots_)
        if (!visit(*r, activeOnly, fn)) return;
}

Node* Engine::find(const std::string& name) const {
    Node* out = nullptr;
    forEachNode(true, [&](Node& n) {
        if (n.name == name) out = &n;
        return out == nullptr;
    });
    return out;
}

Node* Engine::findAny(const std::string& name) const {
    Node* out = nullptr;
    forEachNode(false, [&](Node& n) {
        if (n.name == name) out = &n;
        return out == nullptr;
    });
    return out;
}

Behaviour* Engine::findBehaviour(const std::string& className) const {
    Behaviour* out = nullptr;
    forEachNode(true, [&](Node& n) {
        out = n.behaviourOfClass(className);
        return out == nullptr;
    });
    return out;
}

// ---------------------------------------------------------------- life and death

void Engine::registerNode(Node& n) {
    // A node moved to another parent is registered again: it keeps its id, so the mixer keeps
    // its handle on the node's source.
    if (n.id_ == 0) n.id_ = nextId_++;
    if (n.audio && n.audio->id == 0) n.audio->id = static_cast<unsigned>(n.id_);
}

void Engine::nodeBecameActive(Node& n) {
    queueAwake(n);
    if (invokeDepth_ == 0) flushAwake();
}

void Engine::queueAwake(Node& n) {
    if (!n.activeSelf()) return;
    for (auto& b : n.behaviours())
        if (!b->awoken_ && !b->destroyed_) awakeQueue_.emplace_back(b.get());
    if (n.audio && n.audio->playOnAwake && !n.playedOnAwake_) playQueue_.emplace_back(&n);
    for (auto& c : n.children()) queueAwake(*c);
}

void Engine::flushAwake() {
    if (flushing_) return;
    flushing_ = true;
    // Index loops: an awake may show or place nodes, which appends to the queues.
    for (size_t i = 0; i < awakeQueue_.size(); ++i) {
        Behaviour* b = awakeQueue_[i].get();
        if (!b || b->awoken_ || b->destroyed_ || !b->node().activeInHierarchy()) continue;
        b->awoken_ = true;
        invoke([b] { b->awake(); });
    }
    awakeQueue_.clear();
    // A source that plays on awake plays once, when its node first comes alive, after the
    // awakes of the same call (so an awake may mute it first); showing the node again or moving
    // it to another parent does not restart it.
    for (size_t i = 0; i < playQueue_.size(); ++i) {
        Node* n = playQueue_[i].get();
        if (!n || n->playedOnAwake_ || !n->audio || !n->audio->playOnAwake) continue;
        if (!n->activeInHierarchy()) continue;
        n->playedOnAwake_ = true;
        if (audio_) audio_->play(*n->audio);
    }
    playQueue_.clear();
    flushing_ = false;
}

void Engine::invoke(const std::function<void()>& fn) {
    // Game code may write to any node.
    markChanged();
    invokeUncounted(fn);
}

void Engine::invokeUncounted(const std::function<void()>& fn) {
    ++invokeDepth_;
    try {
        fn();
    } catch (const std::exception& e) {
        log(std::string("error: ") + e.what());
    }
    --invokeDepth_;
    if (invokeDepth_ == 0) {
        flushAwake();
        if (!inFrame_) runScheduledLoad();
    }
}

Node* Engine::instantiate(const Node& original, Node* parent) {
    auto copy = cloneTree(original, registry_);
    applyTexts(*copy);
    Node* raw = copy.get();
    if (parent)
        parent->addChild(std::move(copy));
    else
        addRoot(std::move(copy));
    return raw;
}

Node* Engine::instantiateTemplate(const std::string& path, Node* parent) {
    const Prototype* t = content_.templ(path);
    if (!t || t->roots.empty()) {
        log("template \"" + path + "\" cannot be loaded");
        return nullptr;
    }
    return instantiate(*t->roots.front(), parent);
}

void Engine::destroy(Node& n) {
    if (n.destroyed_ || n.pendingDestroy_) return;
    n.pendingDestroy_ = true;
    endOfFrame_.emplace_back(&n);
}

void Engine::destroyImmediate(Node& n) {
    destroyNow(n, true);
}

void Engine::destroyNow(Node& n, bool detachIt) {
    if (n.destroyed_) return;
    treeChanged();
    finishDestroy(n);
    if (!detachIt) return;
    std::unique_ptr<Node> self = n.parent() ? n.detach() : takeRoot(n);
    if (self) graveyard_.push_back(std::move(self));
}

void Engine::finishDestroy(Node& n) {
    n.destroyed_ = true;
    // Index loops: an onDestroy may still attach behaviours or children to the dying node.
    for (size_t i = 0; i < n.behaviours().size(); ++i) {
        Behaviour& b = *n.behaviours()[i];
        if (b.destroyed_) continue;
        b.destroyed_ = true;
        if (b.awoken_) invoke([&] { b.onDestroy(); });
        b.releaseObservers();
    }
    for (size_t i = 0; i < n.children().size(); ++i) finishDestroy(*n.children()[i]);
    if (n.audio && audio_) audio_->release(*n.audio);
    n.releaseObservers();
}

void Engine::flushGraveyard() {
    // Sequences of removed behaviours are destroyed here, outside any of their own steps.
    graveyard_.clear();
}

// ---------------------------------------------------------------- the frame

void Engine::step(float dt) {
    ++frame_;
    inFrame_ = true;
    const float scaled = dt * timeScale;
    time_ += scaled;
    unscaledTime_ += dt;

    collectFrame();
    startBehaviours();
    handleInput();
    updateBehaviours(scaled);
    updatePages(dt);
    tickSequences(scaled);
    stepPhysics(scaled);

    auto removals = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& r : removals)
        if (Node* n = r.get()) destroyNow(*n, true);
    runScheduledLoad();
    inFrame_ = false;
    flushGraveyard();
}

void Engine::collectFrame() {
    // One walk of the tree per frame whose shape changed: the behaviours and paged views of
    // active nodes. Removed behaviours and nodes stay in memory until the end of the frame, so
    // the snapshot's pointers stay valid; whatever is removed or hidden during the frame is
    // skipped when its turn comes, and the removal changes the shape, so the next frame walks
    // again. Behaviours that come alive during the frame start in the next one.
    //
    // Each list keeps only the behaviours that may need its call, so a still frame touches none:
    // a behaviour leaves toStart_ once started and toUpdate_ once its update proved to be the
    // base's empty one; one that starts its first sequence has the lists collected again.
    if (collectedTree_ == tree_) return;
    collectedTree_ = tree_;
    toStart_.clear();
    toUpdate_.clear();
    withSequences_.clear();
    framePages_.clear();
    auto collect = [this](Node& n) {
        for (auto& owned : n.behaviours()) {
            Behaviour* b = owned.get();
            if (!b->started_) toStart_.push_back(b);
            if (!b->emptyUpdate_) toUpdate_.push_back(b);
            if (!b->sequences_.empty()) withSequences_.push_back(b);
        }
        if (n.pages) framePages_.push_back(&n);
        return true;
    };
    for (auto& r : sceneRoots_) visit(*r, true, collect);
    for (auto& r : persistentRoots_) visit(*r, true, collect);
}

void Engine::sequenceStarted(const Behaviour& b) {
    // Already listed when it had sequences at the last walk; otherwise the next frame walks.
    if (b.sequences_.empty()) collectedTree_ = 0;
}

void Engine::startBehaviours() {
    if (toStart_.empty()) return;
    for (Behaviour* b : toStart_) {
        if (b->started_ || !b->awoken_ || b->destroyed_ || !b->enabled) continue;
        if (!b->node().activeInHierarchy()) continue;
        b->started_ = true;
        invoke([b] { b->start(); });
    }
    std::erase_if(toStart_, [](const Behaviour* b) { return b->started_; });
}

void Engine::updateBehaviours(float dt) {
    bool sawEmpty = false;
    for (Behaviour* b : toUpdate_) {
        if (!b->started_ || b->destroyed_ || !b->enabled || b->emptyUpdate_ ||
            !b->node().activeInHierarchy() || b->idle())
            continue;
        invoke([b, dt] { b->update(dt); });
        sawEmpty = sawEmpty || b->emptyUpdate_;
    }
    if (sawEmpty) std::erase_if(toUpdate_, [](const Behaviour* b) { return b->emptyUpdate_; });
}

void Engine::tickSequences(float dt) {
    for (Behaviour* b : withSequences_) {
        if (b->destroyed_ || b->sequences_.empty()) continue;
        // A wait that only counts down changes nothing; a step that runs may change anything.
        bool ran = false;
        invokeUncounted([&] { ran = b->tickSequences(dt, frame_); });
        if (ran) markChanged();
    }
}

int Engine::liveSequences() const {
    // Sequences start, step and end only in counted changes, so the count holds until the next.
    if (sequencesCounted_ == changes_) return liveSequences_;
    int n = 0;
    forEachNode(false, [&](Node& node) {
        for (auto& b : node.behaviours()) n += b->runningSequences();
        return true;
    });
    sequencesCounted_ = changes_;
    liveSequences_ = n;
    return n;
}

void Engine::stepPhysics(float dt) {
    if (!physics_) return;
    // A resting world that no change has touched since its last step would step to the same
    // state and report nothing.
    if (physics_->resting() && physicsSeen_ == changes_) return;
    physicsSeen_ = changes_;
    physics_->step(*this, dt);
    if (!physics_->resting()) markChanged();  // bodies may have moved their nodes
}

void Engine::updatePages(float dt) {
    for (Node* node : framePages_) {
        Node& n = *node;
        if (n.destroyed() || !n.activeInHierarchy()) continue;
        PagedScrollView& p = *n.pages;
        Node* content = p.content.get();
        if (!content) continue;
        bool moved = false;
        if (!(swiping_ && swipeView_.get() == &n)) {
            const float target = static_cast<float>(p.page);
            const float k = std::min(1.0f, dt * kPageEaseRate);
            const float was = p.scroll;
            p.scroll += (target - p.scroll) * k;
            if (std::abs(target - p.scroll) < 0.001f) p.scroll = target;
            moved = p.scroll != was;
        }
        const float x = -p.scroll * p.pageWidth;
        if (content->localPosition.x != x) {
            content->localPosition.x = x;
            moved = true;
        }
        if (Node* ind = p.indicator.get())
            for (int i = 0; i < ind->childCount(); ++i)
                if (ImageView* dot = ind->child(i)->image ? &*ind->child(i)->image : nullptr) {
                    const Color want = i == p.page ? p.dotOn : p.dotOff;
                    if (!(dot->color == want)) {
                        dot->color = want;
                        moved = true;
                    }
                }
        if (moved) markChanged();
    }
}

// ---------------------------------------------------------------- input

bool Engine::canPress(const Node& n) const {
    return n.button && n.button->enabled && n.button->interactable && n.activeInHierarchy();
}

bool Engine::press(Node& button) {
    if (!canPress(button)) return false;
    pressedLast_ = &button;
    auto bindings = button.button->onClick;  // a handler may change the button
    for (auto& b : bindings) callHandler(b, button);
    return true;
}

void Engine::callHandler(const ButtonBinding& binding, Node& button) {
    Behaviour* target = binding.target ? binding.target->behaviourOfClass(binding.className)
                                       : findBehaviour(binding.className);
    const ClassInfo* info = registry_.find(binding.className);
    const HandlerInfo* h = info ? info->handler(binding.handler) : nullptr;
    if (!target || !h) {
        log("button " + button.path() + ": no live " + binding.className + " for " +
            binding.handler);
        return;
    }
    invoke([&] { h->call(*target); });
}

Engine::PointerTarget Engine::pointerTargetAt(Vec2 p) const {
    // One rule for everything a finger can land on: the top-most (drawn last) node under the
    // point that takes taps (a button or a picture) or drags (an enabled trigger area) decides.
    // A tap on a picture inside a button goes to that button, one inside a draggable object
    // drags it; a picture that belongs to neither shields whatever lies under it, buttons and
    // draggable objects alike.
    Node* top = nullptr;
    forEachNode(true, [&](Node& n) {
        const bool tapTarget = (n.button || (n.image && n.image->raycast)) && contains(n, p);
        const bool dragTarget = takesDrags(n) && triggerContains(n, p);
        if (tapTarget || dragTarget) top = &n;
        return true;
    });
    for (Node* n = top; n; n = n->parent()) {
        if (n->button) return {canPress(*n) ? n : nullptr, nullptr};
        if (takesDrags(*n)) return {nullptr, n};
    }
    return {};
}

Node* Engine::buttonAt(Vec2 p) const {
    return pointerTargetAt(p).button;
}

Node* Engine::draggableAt(Vec2 p) const {
    return pointerTargetAt(p).draggable;
}

Node* Engine::pagedViewAt(Vec2 p) const {
    Node* top = nullptr;
    forEachNode(true, [&](Node& n) {
        if (n.pages && n.pages->enabled && contains(n, p)) top = &n;
        return true;
    });
    return top;
}

std::vector<Node*> Engine::pressableButtons() const {
    std::vector<Node*> out;
    forEachNode(true, [&](Node& n) {
        if (canPress(n)) out.push_back(&n);
        return true;
    });
    return out;
}

std::vector<Node*> Engine::draggables() const {
    std::vector<Node*> out;
    forEachNode(true, [&](Node& n) {
        if (takesDrags(n)) out.push_back(&n);
        return true;
    });
    return out;
}

void Engine::pointerDown(Vec2 at) {
    pointerEvents_.push_back({PointerEvent::Down, at});
}
void Engine::pointerMove(Vec2 at) {
    pointerEvents_.push_back({PointerEvent::Move, at});
}
void Engine::pointerUp(Vec2 at) {
    pointerEvents_.push_back({PointerEvent::Up, at});
}

void Engine::handleInput() {
    bool heldBefore = pointerDown_ && dragTarget_;
    if (!pointerEvents_.empty()) markChanged();  // a swipe scrolls a paged view by itself
    while (!pointerEvents_.empty()) {
        PointerEvent e = pointerEvents_.front();
        pointerEvents_.pop_front();
        pointer_ = e.at;
        switch (e.kind) {
            case PointerEvent::Down: {
                pointerDown_ = true;
                pointerStart_ = e.at;
                swiping_ = false;
                swipeView_ = pagedViewAt(e.at);
                const PointerTarget target = pointerTargetAt(e.at);
                pressTarget_ = target.button;
                dragTarget_ = target.draggable;
                heldBefore = false;
                if (Node* d = dragTarget_.get())
                    forLiveBehaviours(*d,
                                      [&](Behaviour& b) { invoke([&] { b.onPointerDown(); }); });
                break;
            }
            case PointerEvent::Move: {
                if (!pointerDown_) break;
                Node* view = swipeView_.get();
                float dx = e.at.x - pointerStart_.x;
                if (view && !dragTarget_ && (swiping_ || std::abs(dx) > kSwipeSlop)) {
                    swiping_ = true;
                    pressTarget_ = nullptr;
                    view->pages->scroll = view->pages->page - dx / view->pages->pageWidth;
                }
                break;
            }
            case PointerEvent::Up: {
                if (!pointerDown_) break;
                pointerDown_ = false;
                if (Node* view = swipeView_.get(); view && swiping_) {
                    float dx = e.at.x - pointerStart_.x;
                    float turn = view->pages->pageWidth * kSwipeTurn;
                    if (dx < -turn)
                        view->pages->goTo(view->pages->page + 1);
                    else if (dx > turn)
                        view->pages->goTo(view->pages->page - 1);
                }
                swiping_ = false;
                swipeView_ = nullptr;
                if (Node* d = dragTarget_.get()) {
                    forLiveBehaviours(*d, [&](Behaviour& b) { invoke([&] { b.onPointerUp(); }); });
                } else if (Node* t = pressTarget_.get(); t && buttonAt(e.at) == t) {
                    press(*t);
                }
                dragTarget_ = nullptr;
                pressTarget_ = nullptr;
                break;
            }
        }
    }
    if (heldBefore && pointerDown_)
        if (Node* d = dragTarget_.get())
            forLiveBehaviours(*d, [&](Behaviour& b) { invoke([&] { b.onPointerHeld(); }); });
}

void Engine::dispatchTrigger(Node& self, Node& other, bool enter) {
    forLiveBehaviours(self, [&](Behaviour& b) {
        invoke([&] {
            if (enter)
                b.onTriggerEnter(other);
            else
                b.onTriggerLeave(other);
        });
    });
}

}  // namespace rt

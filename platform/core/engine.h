#pragma once
// Engine: the live game world and its frame loop.
//
// One frame, in this order:
//   1. start      start() for live behaviours that have not started yet, in tree order
//   2. input      pointer events queued since the last frame are handled; a held object gets
//                 onPointerHeld
//   3. updates    update(scaled dt) for every enabled behaviour of an active node, in tree order
//   4. sequences  timed waits advance by scaled dt; sequences whose wait ended run their next step
//   5. physics    bodies move, then trigger contacts of that step are delivered
//   6. removals   nodes removed "at the end of the frame" go, then a requested scene load runs
// Behaviours start before they can be pressed; input comes before updates so that a press is
// seen by the same frame's updates; contacts come after the step so no callback ever changes
// the physics world while it is stepping. Removal is last so a behaviour may remove its own
// node from any of its handlers.
//
// Time scale multiplies the delta time of updates, waits and physics. It never stops presses:
// a paused game still takes taps on its pause panel.
//
// A still frame does no work per node. The engine counts every change the picture may show
// (changes()): whatever it runs for the game (hooks, handlers, sequence steps, trigger contacts),
// input, paged views easing, bodies falling, nodes placed, shown, hidden, moved in the tree or
// removed, scene loads and language switches. Behaviours whose update would do nothing (idle(),
// or no update of their own) are not called. The tree is walked again only when its shape
// changed, and the physics world is not stepped while it rests and nothing changed. Code outside
// the engine that writes to nodes directly does it inside invoke() or calls markChanged(), or
// the frontend keeps showing the picture it drew before.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/content.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"

namespace rt {

class AudioOut;
class PhysicsStepper;
class PrefStore;
class Services;

class Engine {
  public:
    using LogFn = std::function<void(const std::string&)>;
    Engine(const Registry& registry, ContentStore& content, LogFn log = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- what the engine is connected to (owned elsewhere, set before the first scene) ---
    void setServices(Services* s) { services_ = s; }
    void setPrefs(PrefStore* p) { prefs_ = p; }
    void setAudio(AudioOut* a) { audio_ = a; }
    void setPhysics(PhysicsStepper* p) { physics_ = p; }
    /// The app's writable data folder (the store, level override files), as the path's own
    /// string: held as text so that this widely included header needs no <filesystem>.
    void setDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
    const std::string& dataFolder() const { return dataFolder_; }
    Services& services() const { return *services_; }
    PrefStore& prefs() const { return *prefs_; }
    AudioOut* audio() const { return audio_; }
    ContentStore& content() const { return content_; }
    const Registry& registry() const { return registry_; }
    void log(const std::string& line) const;

    // --- language ---
    /// The language texts are shown in ("en", "vi"): the one last set, else the device's.
    const std::string& language() const;
    /// Shows every text in `code` from now on: every placed label that names a text key (hidden
    /// ones too) is filled in again, then every live behaviour gets onLanguageChanged.
    void setLanguage(const std::string& code);
    /// The text of `key` in the current language; the key itself (and a log line) when the
    /// table has none, so a missing text shows up on screen instead of an empty label.
    std::string text(const std::string& key) const;
    /// Fills every label of the subtree that names a text key with its current-language text
    /// (done by the engine for what it places; a copy kept outside the scene asks for it).
    void applyTexts(Node& subtree) const;

    // --- scenes ---
    /// Loads the scene NAME, replacing the one on show (nodes marked persistent stay). Called
    /// during a frame it runs at the end of that frame; otherwise at once. False when the scene
    /// does not exist (the scene on show stays, and the log says why).
    bool loadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    /// Keeps a root-level node (moved to the root if it is not one) alive across scene loads.
    void markPersistent(Node& n);
    /// Scene roots first, then persistent roots, in order.
    std::vector<Node*> roots() const;

    // --- look-up ---
    /// The first active node named `name`, depth first in scene order; hidden nodes and
    /// everything under them are skipped.
    Node* find(const std::string& name) const;
    /// The same, hidden nodes included.
    Node* findAny(const std::string& name) const;
    /// The first behaviour of that registered class on an active node.
    Behaviour* findBehaviour(const std::string& className) const;
    template <class T>
    T* find() const {
        T* out = nullptr;
        forEachNode(true, [&](Node& n) {
            if (!out) out = n.get<T>();
            return out == nullptr;
        });
        return out;
    }
    /// Visits nodes depth first in scene order; `activeOnly` skips hidden subtrees. The visitor
    /// returns false to stop.
    void forEachNode(bool activeOnly, const std::function<bool(Node&)>& visit) const;

    // --- creation and removal ---
    /// Places a copy of `original` (a live node or a template root) under `parent` (or at the
    /// scene root). Its behaviours come alive once the current call has finished.
    Node* instantiate(const Node& original, Node* parent);
    /// Places a copy of the template at `path`; null (and a log line) when it cannot be loaded.
    Node* instantiateTemplate(const std::string& path, Node* parent);
    /// Removes the node and its subtree at the end of the frame.
    void destroy(Node& n);
    /// Removes the node and its subtree now: it leaves the tree, its behaviours get onDestroy
    /// and every reference to it reads null. Memory is freed at the end of the frame, so a
    /// behaviour may remove itself from inside its own hook.
    void destroyImmediate(Node& n);
    /// Attaches a new root node to the scene.
    Node& addRoot(std::unique_ptr<Node> n);

    // --- time ---
    float timeScale = 1;
    /// Runs one frame of `dt` unscaled seconds.
    void step(float dt);
    std::uint64_t frame() const { return frame_; }
    /// The frame counter itself, which sequences read to tell the frame their wait began in.
    const std::uint64_t& frameCounterRef() const { return frame_; }
    double time() const { return time_; }  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }

    // --- input (canvas coordinates: origin at the centre, 1080 × 1920, y up) ---
    /// Presses a button exactly as a tap does: it becomes the control pressed last, then its
    /// bound handlers run. False when it is not active, not interactable or its part is off.
    bool press(Node& button);
    bool canPress(const Node& n) const;
    Node* pressedLast() const { return pressedLast_.get(); }
    void pointerDown(Vec2 canvas);
    void pointerMove(Vec2 canvas);
    void pointerUp(Vec2 canvas);
    bool pointerIsDown() const { return pointerDown_; }
    Vec2 pointerCanvas() const { return pointer_; }
    /// The pointer's position in world units, as the main camera sees it.
    Vec3 pointerWorld() const {
        return {pointer_.x / kCanvasPerWorld, pointer_.y / kCanvasPerWorld, 0};
    }
    /// What a pointer going down at a canvas point lands on: the top-most node there that takes
    /// taps (a button, a picture) or drags (an active object with an enabled trigger area and a
    /// behaviour). At most one of the two is set; neither when nothing takes it or when a
    /// picture that belongs to no button or object covers the point.
    struct PointerTarget {
        Node* button = nullptr;
        Node* draggable = nullptr;
    };
    PointerTarget pointerTargetAt(Vec2 canvas) const;
    /// The button a tap at the point presses, or null.
    Node* buttonAt(Vec2 canvas) const;
    /// The object a pointer down at the point drags, or null.
    Node* draggableAt(Vec2 canvas) const;
    /// Every node `press` could press now, in scene order.
    std::vector<Node*> pressableButtons() const;
    /// Every object that takes pointer drags now, in scene order.
    std::vector<Node*> draggables() const;

    /// Delivers a trigger contact to `self`'s behaviours (called by the physics step).
    void dispatchTrigger(Node& self, Node& other, bool enter);
    /// Runs a call on behalf of the engine: behaviours that came to life inside it come alive
    /// when the outermost such call returns.
    void invoke(const std::function<void()>& fn);
    /// How many timed sequences are running (the frontend sleeps only when none is).
    int liveSequences() const;

    // --- what changed ---
    /// Grows whenever something happened that may change what is drawn; equal counts mean the
    /// nodes hold what they held.
    std::uint64_t changes() const { return changes_; }
    /// Tells the engine that nodes were written from outside its calls.
    void markChanged() { ++changes_; }

  private:
    friend class Node;
    friend class Behaviour;
    void registerNode(Node& n);
    std::unique_ptr<Node> takeRoot(Node& n);
    void nodeBecameActive(Node& n);
    void queueAwake(Node& n);
    void flushAwake();
    void runScheduledLoad();
    void applyLoad(const std::string& name);
    void destroyNow(Node& n, bool detach);
    void finishDestroy(Node& n);
    void flushGraveyard();
    void handleInput();
    void startBehaviours();
    void updateBehaviours(float dt);
    void updatePages(float dt);
    void tickSequences(float dt);
    void collectFrame();
    /// `b` is about to start a sequence.
    void sequenceStarted(const Behaviour& b);
    void stepPhysics(float dt);
    /// A node was placed, shown, hidden, moved in the tree, given a behaviour or removed.
    void treeChanged() {
        ++tree_;
        markChanged();
    }
    /// invoke() without counting a change, for calls that say themselves whether they made one.
    void invokeUncounted(const std::function<void()>& fn);
    void callHandler(const ButtonBinding& b, Node& button);
    Node* pagedViewAt(Vec2 canvas) const;

    const Registry& registry_;
    ContentStore& content_;
    LogFn log_;
    Services* services_ = nullptr;
    PrefStore* prefs_ = nullptr;
    AudioOut* audio_ = nullptr;
    PhysicsStepper* physics_ = nullptr;
    std::string dataFolder_;

    std::string language_;  // empty: the device's
    std::string sceneName_;
    std::string scheduledLoad_;
    std::vector<std::unique_ptr<Node>> sceneRoots_;
    std::vector<std::unique_ptr<Node>> persistentRoots_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<Ref<Node>> endOfFrame_;
    std::vector<Ref<Behaviour>> awakeQueue_;
    std::vector<Ref<Node>> playQueue_;
    bool flushing_ = false;
    // This frame's behaviours in tree order: those not started yet, those with an update of
    // their own, those with sequences.
    std::vector<Behaviour*> toStart_, toUpdate_, withSequences_;
    std::vector<Node*> framePages_;  // this frame's paged views
    int invokeDepth_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    bool inFrame_ = false;
    std::uint64_t changes_ = 1;
    std::uint64_t tree_ = 1;                      // grows with every change of the tree's shape
    std::uint64_t collectedTree_ = 0;             // the shape the lists above were collected from
    std::uint64_t physicsSeen_ = 0;               // changes() before the last physics step
    mutable std::uint64_t sequencesCounted_ = 0;  // changes() when liveSequences_ was counted
    mutable int liveSequences_ = 0;

    Ref<Node> pressedLast_;
    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        Vec2 at;
    };
    std::deque<PointerEvent> pointerEvents_;
    Vec2 pointer_;
    Vec2 pointerStart_;
    bool pointerDown_ = false;
    Ref<Node> pressTarget_;  // button under the finger at pointer down
    Ref<Node> dragTarget_;   // object taking pointer down / held / up
    Ref<Node> swipeView_;    // paged view under the finger
    bool swiping_ = false;
};

}  // namespace rt

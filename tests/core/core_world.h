#pragma once
// A small game world for the runtime's own tests: a registry with the test behaviours, the
// fixture content under tests/fixtures/core (or another folder), an engine whose log the test
// reads, and a trace that the Tracer behaviour writes its lifecycle calls to.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace coretest {

inline constexpr float kStep = 1.0f / 60;

/// Writes "awake NAME", "start NAME", "update NAME", "destroy NAME" and the pointer calls
/// ("down NAME", "held NAME", "up NAME") to the trace of the world it lives in; its handler
/// "pressed" writes "pressed NAME by LAST" (LAST: the control pressed last).
class Tracer : public rt::Behaviour {
  public:
    void awake() override { trace("awake"); }
    void onLanguageChanged() override { trace("language"); }
    void start() override { trace("start"); }
    void update(float) override { trace("update"); }
    void onDestroy() override { trace("destroy"); }
    void onPointerDown() override { trace("down"); }
    void onPointerHeld() override { trace("held"); }
    void onPointerUp() override { trace("up"); }
    void pressed();
    static void describe(rt::ClassBuilder<Tracer>& c);

    /// The trace every Tracer writes to; set by the world that is running.
    static std::vector<std::string>* sink;

  private:
    void trace(const std::string& what);
};

/// Writes a line to the running world's trace (nothing once the world is being torn down).
inline void note(const std::string& line) {
    if (Tracer::sink) Tracer::sink->push_back(line);
}

class World {
  public:
    explicit World(std::filesystem::path contentRoot = DOORS_SOURCE_DIR "/tests/fixtures/core");
    ~World();

    /// Loads a scene; false when the engine refused it.
    bool load(const std::string& scene);
    void frames(int n, float dt = kStep);
    /// The first node of that name, shown or hidden; fails the test when there is none.
    rt::Node& node(const std::string& name);
    /// A tap as a finger makes it: down and up at the same point, then one frame.
    void tap(rt::Vec2 at);
    /// How many nodes of that name are in the scene, shown or hidden.
    int count(const std::string& name) const;
    /// Takes the trace written so far.
    std::vector<std::string> takeTrace();
    /// The same without the per-frame lines ("start …", "update …").
    std::vector<std::string> takeEvents();

    rt::Registry registry;
    std::vector<std::string> logs;
    std::vector<std::string> trace;
    rt::ContentStore content;
    rt::Engine engine;
};

}  // namespace coretest

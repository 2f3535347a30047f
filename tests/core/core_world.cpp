/*
 * Runs fixture scenes in an engine and turns what their behaviours do into lines of text that
 * tests compare. Constructing a World registers the runtime classes and Tracer and points the
 * static sink at its own trace; loads, taps and frames then append lines, and the take methods
 * drain them. The sink is shared by all worlds, so the one constructed last receives the lines,
 * and destroying any world stops tracing until another is constructed.
 */
#include "tests/core/core_world.h"
#include "platform/core/class_builder.h"

#include <gtest/gtest.h>

namespace coretest {

std::vector<std::string>* Tracer::sink = nullptr;

void Tracer::trace(const std::string& what) {
    if (sink) sink->push_back(what + " " + node().name);
}

void Tracer::pressed() {
    rt::Node* last = engine().pressedLast();
    trace("pressed");
    // Extends the line that trace() just pushed, giving for example "pressed Controller by Over".
    if (sink) sink->back() += " by " + (last ? last->name : std::string("nobody"));
}

void Tracer::describe(rt::ClassBuilder<Tracer>& c) {
    c.handler("pressed", &Tracer::pressed);
}

World::World(std::filesystem::path contentRoot)
    : content(std::move(contentRoot), registry,
              [this](const std::string& l) { logs.push_back(l); }),
      engine(registry, content, [this](const std::string& l) { logs.push_back(l); }) {
    rt::registerRuntimeClasses(registry);
    registry.add<Tracer>("Tracer");
    Tracer::sink = &trace;
}

World::~World() {
    Tracer::sink = nullptr;
}

bool World::load(const std::string& scene) {
    bool ok = engine.loadScene(scene);
    for (auto& e : content.errors()) ADD_FAILURE() << e.text();
    return ok;
}

void World::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine.step(dt);
}

rt::Node& World::node(const std::string& name) {
    rt::Node* n = engine.findAny(name);
    if (!n) {
        ADD_FAILURE() << "no node named " << name;
        // Static, so the returned reference stays valid while the failed test runs on.
        static rt::Node missing("missing");
        return missing;
    }
    return *n;
}

void World::tap(rt::Vec2 at) {
    engine.pointerDown(at);
    engine.pointerUp(at);
    engine.step(kStep);
}

int World::count(const std::string& name) const {
    int found = 0;
    engine.forEachNode(false, [&](rt::Node& n) {
        found += n.name == name;
        return true;
    });
    return found;
}

std::vector<std::string> World::takeTrace() {
    // Empties the vector in place, so the sink pointer stays valid.
    return std::exchange(trace, {});
}

std::vector<std::string> World::takeEvents() {
    std::vector<std::string> out = takeTrace();
    std::erase_if(out, [](const std::string& l) {
        return l.starts_with("update ") || l.starts_with("start ");
    });
    return out;
}

}  // namespace coretest

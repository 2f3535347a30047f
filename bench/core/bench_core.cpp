// Frame and template-placement costs of the runtime, on content written to a temporary folder:
//   BM_HeadlessFrame     one frame of 2,000 nodes, 200 per-frame behaviours, 100 running timed
//                        sequences and 50 trigger areas (target: under 0.25 ms)
//   BM_PlaceTemplate     placing a 300-node template with its wiring (target: under 1 ms)
//   BM_StillMenuFrame    one frame of a still 300-node screen without trigger areas
//   BM_StillRoomFrame    the same screen with six still trigger areas, as a room has
//                        (target: at most 1.5 times the still menu's frame)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/physics/box2d_physics.h"

namespace {

using nlohmann::json;

/// Moves its node a little every frame and keeps one timed sequence running.
class Spinner : public rt::Behaviour {
  public:
    rt::Ref<rt::Node> partner;
    bool sequence = false;
    void awake() override {
        if (sequence) startSequence(loop());
    }
    void update(float dt) override { node().rotation += 30 * dt; }
    rt::TimedSequence loop() {
        for (;;) co_await rt::seconds(0.25);
    }
    static void describe(rt::ClassBuilder<Spinner>& c) {
        c.field("partner", &Spinner::partner).field("sequence", &Spinner::sequence);
    }
};

/// A behaviour with nothing to do, for nodes that only need one (trigger areas).
class Marker : public rt::Behaviour {
  public:
    static void describe(rt::ClassBuilder<Marker>&) {}
};

json leaf(int i) {
    return {{"name", "n" + std::to_string(i)},
            {"pos", {i % 30 * 30 - 450, i / 30 % 60 * 30 - 900}},
            {"image", {{"color", "#a0c0e0"}}}};
}

/// A tree of `count` nodes: groups of ten under a root.
json tree(int count, int behaviours, int sequences, int triggers) {
    json root = {{"name", "Root"}, {"id", "root"}, {"children", json::array()}};
    int made = 1;
    for (int g = 0; made < count; ++g) {
        json group = {{"name", "g" + std::to_string(g)}, {"children", json::array()}};
        ++made;
        for (int k = 0; k < 9 && made < count; ++k, ++made) {
            json n = leaf(made);
            if (behaviours > 0) {
                json fields = {{"partner", "#root"}, {"sequence", sequences-- > 0}};
                n["behaviours"] = {{{"class", "Spinner"}, {"fields", fields}}};
                --behaviours;
            } else if (triggers > 0) {
                n["trigger"] = {{"size", {60, 60}}};
                n["behaviours"] = {{{"class", "Marker"}}};
                n["tag"] = "ball";
                --triggers;
            }
            group["children"].push_back(n);
        }
        root["children"].push_back(group);
    }
    return root;
}

struct World {
    std::filesystem::path dir;
    rt::Registry registry;
    std::unique_ptr<rt::ContentStore> content;
    std::unique_ptr<rt::Engine> engine;
    rt::Box2DPhysics physics;

    World() {
        dir =
            std::filesystem::temp_directory_path() / ("doors-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "Big.json")
            << json{{"nodes", {tree(2000, 200, 100, 50)}}}.dump();
        std::ofstream(dir / "Room.json") << json{{"root", tree(300, 30, 0, 10)}}.dump();
        std::ofstream(dir / "scenes" / "StillMenu.json")
            << json{{"nodes", {tree(300, 0, 0, 0)}}}.dump();
        std::ofstream(dir / "scenes" / "StillRoom.json")
            << json{{"nodes", {tree(300, 0, 0, 6)}}}.dump();
        std::ofstream(dir / "scenes" / "Empty.json")
            << json{{"nodes", {{{"name", "Canvas"}, {"id", "canvas"}}}}}.dump();
        registry.add<Spinner>("Spinner");
        registry.add<Marker>("Marker");
        content = std::make_unique<rt::ContentStore>(dir, registry);
        engine = std::make_unique<rt::Engine>(registry, *content);
        engine->setPhysics(&physics);
    }
    ~World() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
};

void sceneFrames(benchmark::State& state, const char* scene) {
    World w;
    w.engine->loadScene(scene);
    w.engine->step(1.0f / 60);
    for (auto _ : state) w.engine->step(1.0f / 60);
}

void BM_HeadlessFrame(benchmark::State& state) {
    sceneFrames(state, "Big");
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_StillMenuFrame(benchmark::State& state) {
    sceneFrames(state, "StillMenu");
}
BENCHMARK(BM_StillMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_StillRoomFrame(benchmark::State& state) {
    sceneFrames(state, "StillRoom");
}
BENCHMARK(BM_StillRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_PlaceTemplate(benchmark::State& state) {
    World w;
    w.engine->loadScene("Empty");
    rt::Node* canvas = w.engine->find("Canvas");
    w.content->templ("Room");  // parsed once, as the game's catalogue of rooms is
    for (auto _ : state) {
        rt::Node* room = w.engine->instantiateTemplate("Room", canvas);
        state.PauseTiming();
        w.engine->destroyImmediate(*room);
        w.engine->step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

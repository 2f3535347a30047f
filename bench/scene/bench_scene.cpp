// How the frame's bookkeeping grows with the scene, on generated scenes of 1,000 to 100,000
// nodes (pictures, a text in every tenth node, and a trigger area in every fiftieth, neighbouring
// areas overlapping). Each figure prints its cost per node beside its time, so growth shows as a
// curve:
//   BM_SceneFrame/N       one still frame as the window runs it: the world's step, then the
//                         frame's picture brought up to date (FramePicture, the frame loop's own
//                         decision), which finds nothing changed and keeps the list it has
//   BM_SceneFrameMoved/N  the same with one node moved by its behaviour every frame: the list is
//                         built and hashed again
//   BM_SceneLoad/N        loading the scene again (already parsed) and its first step, where the
//                         overlapping areas' contacts all begin

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/physics/box2d_physics.h"
#include "platform/sdl/frame_picture.h"

namespace {

using nlohmann::json;

class Marker : public rt::Behaviour {
  public:
    static void describe(rt::ClassBuilder<Marker>&) {}
};

/// Moves its node a little every frame, to and fro.
class Mover : public rt::Behaviour {
  public:
    void update(float) override { node().localPosition.x += (++frames_ / 30) % 2 ? 1.0f : -1.0f; }
    static void describe(rt::ClassBuilder<Mover>&) {}

  private:
    int frames_ = 0;
};

json node(int i, bool moving) {
    json n = {{"name", "n" + std::to_string(i)},
              {"pos", {i % 36 * 30 - 520, i / 36 % 64 * 30 - 940}},
              {"size", {24, 24}},
              {"image", {{"color", "#a0c0e0"}}}};
    if (i % 10 == 0) n["text"] = {{"text", "Room " + std::to_string(i % 42 + 1)}, {"fontSize", 20}};
    if (i % 50 == 0) {
        n["trigger"] = {{"size", {90, 90}}};
        n["behaviours"] = {{{"class", "Marker"}}};
    }
    if (moving && i == 5) n["behaviours"] = {{{"class", "Mover"}}};
    return n;
}

/// `count` nodes: groups of ten under one root; with `moving`, the first picture moves.
json scene(int count, bool moving) {
    json root = {{"name", "Root"}, {"children", json::array()}};
    for (int made = 1, g = 0; made < count; ++g) {
        json group = {{"name", "g" + std::to_string(g)}, {"children", json::array()}};
        ++made;
        for (int k = 0; k < 9 && made < count; ++k, ++made)
            group["children"].push_back(node(made, moving));
        root["children"].push_back(std::move(group));
    }
    return json{{"nodes", {root}}};
}

struct World {
    std::filesystem::path dir;
    rt::Registry registry;
    std::unique_ptr<rt::ContentStore> content;
    rt::Box2DPhysics physics;
    std::unique_ptr<rt::Engine> engine;

    explicit World(int count, bool moving = false) {
        dir = std::filesystem::temp_directory_path() /
              ("doors-bench-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "Large.json") << scene(count, moving).dump();
        registry.add<Marker>("Marker");
        registry.add<Mover>("Mover");
        content = std::make_unique<rt::ContentStore>(dir, registry);
        engine = std::make_unique<rt::Engine>(registry, *content);
        engine->setPhysics(&physics);
        engine->loadScene("Large");
        engine->step(1.0f / 60);
    }
    ~World() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
};

/// The scene's size, from which the report prints the cost per node.
void perNode(benchmark::State& state) {
    state.counters["nodes"] = double(state.range(0));
}

/// The scene sizes of every figure.
void sizes(benchmark::internal::Benchmark* b) {
    for (int nodes : {1000, 10000, 30000, 100000}) b->Arg(nodes);
}

/// Window frames of the scene, as the frame loop runs them (without drawing).
void frames(benchmark::State& state, bool moving) {
    World w(static_cast<int>(state.range(0)), moving);
    rt::sdl::FramePicture picture(*w.engine, nullptr);
    picture.refresh();
    for (auto _ : state) {
        w.engine->step(1.0f / 60);
        benchmark::DoNotOptimize(picture.refresh());
    }
    perNode(state);
}

void BM_SceneFrame(benchmark::State& state) {
    frames(state, false);
}
BENCHMARK(BM_SceneFrame)->Apply(sizes)->Unit(benchmark::kMicrosecond);

void BM_SceneFrameMoved(benchmark::State& state) {
    frames(state, true);
}
BENCHMARK(BM_SceneFrameMoved)->Apply(sizes)->Unit(benchmark::kMicrosecond);

void BM_SceneLoad(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.engine->loadScene("Large");
        w.engine->step(1.0f / 60);
    }
    perNode(state);
}
BENCHMARK(BM_SceneLoad)->Apply(sizes)->Unit(benchmark::kMillisecond);

}  // namespace

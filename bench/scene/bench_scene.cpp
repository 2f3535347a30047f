// How the frame's bookkeeping grows with the scene, on generated scenes of 1,000, 10,000 and
// 100,000 nodes (pictures, a text in every tenth node, and a trigger area in every fiftieth,
// neighbouring areas overlapping). Each figure prints its cost per node beside its time, so
// growth shows as a curve:
//   BM_SceneFrame/N   one still frame: the world's step, the draw list built and hashed
//   BM_SceneLoad/N    loading the scene again (already parsed) and its first step, where the
//                     overlapping areas' contacts all begin

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/physics/box2d_physics.h"
#include "platform/sdl/animator_poses.h"
#include "platform/sdl/draw_list_builder.h"

namespace {

using nlohmann::json;

class Marker : public rt::Behaviour {
  public:
    static void describe(rt::ClassBuilder<Marker>&) {}
};

json node(int i) {
    json n = {{"name", "n" + std::to_string(i)},
              {"pos", {i % 36 * 30 - 520, i / 36 % 64 * 30 - 940}},
              {"size", {24, 24}},
              {"image", {{"color", "#a0c0e0"}}}};
    if (i % 10 == 0) n["text"] = {{"text", "Room " + std::to_string(i % 42 + 1)}, {"fontSize", 20}};
    if (i % 50 == 0) {
        n["trigger"] = {{"size", {90, 90}}};
        n["behaviours"] = {{{"class", "Marker"}}};
    }
    return n;
}

/// `count` nodes: groups of ten under one root.
json scene(int count) {
    json root = {{"name", "Root"}, {"children", json::array()}};
    for (int made = 1, g = 0; made < count; ++g) {
        json group = {{"name", "g" + std::to_string(g)}, {"children", json::array()}};
        ++made;
        for (int k = 0; k < 9 && made < count; ++k, ++made) group["children"].push_back(node(made));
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

    explicit World(int count) {
        dir = std::filesystem::temp_directory_path() /
              ("doors-bench-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "Large.json") << scene(count).dump();
        registry.add<Marker>("Marker");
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

void BM_SceneFrame(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    rt::sdl::AnimatorPoses poses;
    rt::sdl::DrawListBuilder builder(poses);
    rt::sdl::DrawList list;
    for (auto _ : state) {
        w.engine->step(1.0f / 60);
        list.clear();
        poses.beginFrame(w.engine->time());
        builder.build(*w.engine, list);
        poses.endFrame();
        benchmark::DoNotOptimize(list.hash());
    }
    perNode(state);
}
BENCHMARK(BM_SceneFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_SceneLoad(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.engine->loadScene("Large");
        w.engine->step(1.0f / 60);
    }
    perNode(state);
}
BENCHMARK(BM_SceneLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

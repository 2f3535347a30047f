// Costs of the play scene, on the game's own fixture scenes plus generated rooms and records
// written to a temporary content folder:
//   BM_PlaySceneSetUp   loading "Play" with a 300-node room template and its level record, up
//                       to the end of the first frame (target: under 2 ms). Content files are
//                       parsed at their first use and kept, as in the game, so this is the cost
//                       of every later visit to a room.
//   BM_LoadCatalogue    the level catalogue loading all 42 records: 39 built-in resources and
//                       3 override files in the data folder (target: under 2 ms)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host/host.h"
#include "app/host/temp_folder.h"
#include "game/play/game_manager.h"
#include "platform/core/engine.h"
#include "platform/store/pref_store.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr float kFrame = 1.0f / 60;
constexpr int kRooms = 42;

json record(int room) {
    json keys = json::array();
    for (int k = 0; k < 10; ++k) keys.push_back(std::to_string(k));
    return {
        {"number", 1}, {"Target", 4}, {"targetCurrentNumber", {room % 10, 2, 3, 4}}, {"key", keys}};
}

json labelled(const std::string& name, const std::string& id) {
    return {{"name", name}, {"id", id}, {"text", {{"text", ""}}}};
}

/// A room template of `count` nodes: the room controller's wiring, four answer slots, and
/// filler pictures and labels in groups of ten.
json roomTemplate(int count) {
    json slots = json::array(), slotRefs = json::array();
    for (int i = 0; i < 4; ++i) {
        json slot = labelled("Slot" + std::to_string(i + 1), "slot" + std::to_string(i));
        slot["animator"] = json::object();
        slots.push_back(slot);
        slotRefs.push_back("#slot" + std::to_string(i));
    }
    json children = {
        labelled("Title", "title"),
        labelled("Hints", "hints"),
        labelled("Skips", "skips"),
        labelled("Help", "help"),
        {{"name", "Door"}, {"id", "door"}, {"image", json::object()}, {"animator", json::object()}},
        {{"name", "PanelAnswer"},
         {"id", "panelAnswer"},
         {"scale", {0, 0, 0}},
         {"image", json::object()},
         {"children", slots}},
        {{"name", "PanelAnswer1"},
         {"id", "notice"},
         {"active", false},
         {"children", {labelled("Notice", "noticeText")}}},
        {{"name", "HintPages"},
         {"id", "hintPages"},
         {"active", false},
         {"children", {{{"name", "HintPage1"}, {"id", "hintPage1"}}}}},
    };
    int made = 1 + 8 + 4 + 2;  // the root, the nodes above, the slots, Notice and HintPage1
    for (int g = 0; made < count; ++g) {
        json group = {{"name", "Group" + std::to_string(g)}, {"children", json::array()}};
        ++made;
        for (int k = 0; k < 9 && made < count; ++k, ++made) {
            json n = {{"name", "Piece" + std::to_string(made)},
                      {"pos", {made % 30 * 30 - 450, made / 30 * 30 - 900}},
                      {"image", {{"sprite", "piece"}}}};
            if (k % 3 == 0) n["text"] = {{"text", "x"}};
            group["children"].push_back(n);
        }
        children.push_back(group);
    }
    json fields = {{"door", "#door"},
                   {"panelAnswer", "#panelAnswer"},
                   {"panelAnswer1", "#notice"},
                   {"level9", slotRefs},
                   {"txtLevel", "#title"},
                   {"txtHints", "#hints"},
                   {"txtSkips", "#skips"},
                   {"imageHints", "hint"},
                   {"panelShowHints", "#hintPages"},
                   {"listHints", {"#hintPage1"}},
                   {"VN", {"a"}},
                   {"ENG", {"a"}},
                   {"txtHelp", {"#help"}}};
    return {{"root",
             {{"name", "Room"},
              {"behaviours", {{{"class", "MapLevel"}, {"fields", fields}}}},
              {"children", children}}}};
}

/// The fixture's Menu and Play scenes, 42 level records and room 1 as a 300-node template.
class BenchContent {
  public:
    BenchContent() {
        const fs::path fixture = DOORS_SOURCE_DIR "/tests/fixtures/game";
        const fs::path root = folder_.path();
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "Map");
        fs::create_directories(root / "Level");
        fs::create_directories(root / "Effects");
        for (const char* f : {"scenes/Menu.json", "scenes/Play.json", "Effects/WinEffect.json"})
            fs::copy_file(fixture / f, root / f);
        std::ofstream(root / "scenes" / "Catalogue.json") << json{
            {"nodes",
             {{{"name", "LevelHandler"},
               {"behaviours", {{{"class", "LevelHandler"}}}}}}}}.dump();
        std::ofstream(root / "Map" / "Level1.json") << roomTemplate(300).dump();
        for (int n = 1; n <= kRooms; ++n)
            std::ofstream(root / "Level" / ("lv1_" + std::to_string(n) + ".json"))
                << record(n).dump(1);
    }
    const fs::path& path() const { return folder_.path(); }

  private:
    app::TempFolder folder_{"doors-bench-"};
};

void BM_PlaySceneSetUp(benchmark::State& state) {
    BenchContent content;
    app::HostOptions o;
    o.content = content.path();
    app::Host host(std::move(o));
    host.start(kFrame);
    host.engine().loadScene("Play");  // parses the scene and the room once
    host.step(kFrame);
    for (auto _ : state) {
        host.engine().loadScene("Play");
        host.step(kFrame);
    }
    if (game::GameManager::instanceGame->answerTrue.size() != 4)
        state.SkipWithError("the room's answer model was not built");
}
BENCHMARK(BM_PlaySceneSetUp)->Unit(benchmark::kMicrosecond);

void BM_LoadCatalogue(benchmark::State& state) {
    BenchContent content;
    app::TempFolder data("doors-bench-data-");
    for (int n : {7, 19, 33})
        std::ofstream(data.path() / ("lv1_" + std::to_string(n) + ".txt")) << record(n).dump(2);
    for (auto _ : state) {
        state.PauseTiming();
        {
            app::HostOptions o;
            o.content = content.path();
            o.data = data.path();
            o.firstScene = "Catalogue";
            auto host = std::make_unique<app::Host>(std::move(o));
            host->engine().loadScene("Catalogue");  // the holder comes alive
            state.ResumeTiming();
            host->step(kFrame);  // its first start loads the catalogue
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace

// Cost of the store operations the game performs: a read from memory, a durable write, and
// opening a store that holds every key the game uses.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/pref_store.h"

namespace {

namespace fs = std::filesystem;

/// A scratch folder holding one store file, removed afterwards.
class ScratchStore {
  public:
    ScratchStore() {
        std::string pattern = (fs::temp_directory_path() / "doors-bench-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        folder_ = pattern;
    }
    ~ScratchStore() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path file() const { return folder_ / "prefs.db"; }

  private:
    fs::path folder_;
};

/// Writes the keys a player who has seen every room would have.
void fillLikeAFinishedGame(rt::PrefStore& store) {
    for (const char* key : {"Level", "LevelLock", "Sound", "Music", "Rate", "NumberRate"})
        store.setInt(key, 1);
    for (int room = 0; room < 42; ++room) {
        store.setInt("listHint" + std::to_string(room), 1);
        store.setInt("Int" + std::to_string(room), 1);
    }
}

void BM_GetInt(benchmark::State& state) {
    ScratchStore scratch;
    rt::PrefStore store(scratch.file(), nullptr);
    fillLikeAFinishedGame(store);
    const std::string key = "LevelLock";
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt(key, 1));
}
BENCHMARK(BM_GetInt);

void BM_SetIntDurable(benchmark::State& state) {
    ScratchStore scratch;
    rt::PrefStore store(scratch.file(), nullptr);
    fillLikeAFinishedGame(store);
    if (!store.persistent()) state.SkipWithError("no writable store");
    int value = 0;
    for (auto _ : state) {
        if (!store.setInt("Level", ++value % 42 + 1)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SetIntDurable)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_OpenFilledStore(benchmark::State& state) {
    ScratchStore scratch;
    {
        rt::PrefStore store(scratch.file(), nullptr);
        fillLikeAFinishedGame(store);
    }
    for (auto _ : state) {
        rt::PrefStore store(scratch.file(), nullptr);
        benchmark::DoNotOptimize(store.getInt("Level", 1));
    }
}
BENCHMARK(BM_OpenFilledStore)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// The checker's test of the level records (Level/lv1_N.json). In a folder with the play scene,
// as the game's content is, every room 1 … 42 needs its record. Each record needs as many right
// answers as "Target" ("targetCurrentNumber" for a number room, each an integer;
// "targetCurrentWord" for a word room), and when it lists on-screen keys, every answer must be
// one of them, or the room cannot be won by typing.

#include <filesystem>
#include <functional>
#include <string>

namespace app {

/// Reports (file, message) for each problem of the records under `contentRoot`.
void checkRecords(
    const std::filesystem::path& contentRoot,
    const std::function<void(const std::string& file, const std::string& message)>& report);

}  // namespace app

#pragma once
// LevelHandler: the level catalogue, one level record (a JSON object) per room.
//
// The first holder that comes alive keeps itself in `instance` for the whole run and loads all
// 42 records when it first starts: a room's override file "<data folder>/lv1_N.txt" replaces its
// built-in text resource "Level/lv1_N" whole. A later holder (its scene loaded again) removes
// itself at once, so the records stay those of the first load.
//
// Broken data never stops the loading: an override file that cannot be read or does not hold a
// JSON object is passed over for the room's built-in record, and a room left with no usable
// record gets an empty one (every count reads 0). Each case leaves a log line naming the file.
// Only regular files of at most 64 KiB nested at most 64 deep are taken as overrides.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/registry.h"

namespace game {

/// A built-in text resource as loaded from the content, or nothing where none was loaded.
using TextResource = std::optional<std::string>;

class LevelHandler : public rt::Behaviour {
  public:
    static constexpr int kRoomCount = 42;

    static rt::Ref<LevelHandler> instance;
    /// The parsed records, entry N − 1 for room N; filled when the kept holder first starts.
    static std::vector<nlohmann::json> jsonMapList;
    std::vector<TextResource> section1LevelList;
    std::vector<TextResource> currentLevelList;
    TextResource mytxtData;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// The whole file as one text, decoded from UTF-8 (or what its byte-order mark names), its
    /// lines joined end to end with the line breaks removed. Nothing when it cannot be read.
    std::optional<std::string> readTextFile(const std::string& file_path) const;
    /// The same, with `why` saying what was refused: only a regular file of at most 64 KiB is
    /// read (see override_file.h).
    std::optional<std::string> readTextFile(const std::string& file_path, std::string& why) const;

    /// The record of room index `level` (N − 1); an empty object outside 0 … 41 or before the
    /// catalogue is loaded.
    static const nlohmann::json& record(int level);

    static void describe(rt::ClassBuilder<LevelHandler>& c);

  private:
    void loadCatalogue();
    /// Reads room N's override file into its text entry; false (and a log line) when the file
    /// cannot be used.
    bool takeOverride(int room, const std::string& path);
    void takeBuiltIn(int room);
    nlohmann::json parseEntry(int index) const;
    void log(const std::string& line) const;

    std::vector<std::string> section1LevelListText;
    std::vector<std::string> currentLevelListText;
    std::string mytxtDataText;
};

}  // namespace game

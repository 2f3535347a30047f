#include "game/progress/level_handler.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/progress/text_decoding.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace game {

rt::Ref<LevelHandler> LevelHandler::instance;
std::vector<nlohmann::json> LevelHandler::jsonMapList;

namespace {

std::string overridePath(const std::filesystem::path& dataFolder, int room) {
    return dataFolder.string() + "/lv1_" + std::to_string(room) + ".txt";
}

std::string builtInPath(int room) {
    return "Level/lv1_" + std::to_string(room);
}

/// The JSON object in `text`, or nothing when the text is not one.
std::optional<nlohmann::json> parseObject(const std::string& text) {
    auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;
    return doc;
}

/// The lines of `text` (ended by "\n", "\r\n" or "\r") joined with their line breaks removed.
std::string joinLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

}  // namespace

void LevelHandler::describe(rt::ClassBuilder<LevelHandler>&) {}

void LevelHandler::awake() {
    if (instance) {
        engine().destroyImmediate(node());
        return;
    }
    instance = this;
    engine().markPersistent(node());
}

void LevelHandler::start() {
    loadCatalogue();
}

void LevelHandler::onDestroy() {
    // Only the kept holder owns the catalogue; with it gone (the app ends) nobody may read it.
    if (instance.get() == this) jsonMapList.clear();
}

std::optional<std::string> LevelHandler::readTextFile(const std::string& file_path) const {
    std::error_code ec;
    if (std::filesystem::is_directory(file_path, ec)) return std::nullopt;
    std::ifstream in(file_path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return joinLines(decodeToUtf8(bytes));
}

const nlohmann::json& LevelHandler::record(int level) {
    static const nlohmann::json empty = nlohmann::json::object();
    if (level < 0 || level >= static_cast<int>(jsonMapList.size())) return empty;
    return jsonMapList[static_cast<size_t>(level)];
}

void LevelHandler::loadCatalogue() {
    section1LevelList.assign(kRoomCount, std::nullopt);
    section1LevelListText.assign(kRoomCount, std::string{});
    for (int room = 1; room <= kRoomCount; ++room) {
        const std::string path = overridePath(engine().dataFolder(), room);
        std::error_code ec;
        if (std::filesystem::exists(path, ec) && takeOverride(room, path)) continue;
        takeBuiltIn(room);
    }
    currentLevelList = section1LevelList;
    currentLevelListText = section1LevelListText;
    jsonMapList.assign(currentLevelList.size(), nlohmann::json::object());
    for (size_t i = 0; i < jsonMapList.size(); ++i)
        jsonMapList[i] = parseEntry(static_cast<int>(i));
}

bool LevelHandler::takeOverride(int room, const std::string& path) {
    auto text = readTextFile(path);
    if (!text) {
        log("LevelHandler: override file " + path + " cannot be read; room " +
            std::to_string(room) + " uses its built-in record");
        return false;
    }
    if (!parseObject(*text)) {
        log("LevelHandler: override file " + path + " does not hold a JSON object; room " +
            std::to_string(room) + " uses its built-in record");
        return false;
    }
    mytxtDataText = *text;
    section1LevelListText[static_cast<size_t>(room - 1)] = std::move(*text);
    return true;
}

void LevelHandler::takeBuiltIn(int room) {
    mytxtData = engine().content().text(builtInPath(room));
    if (!mytxtData) {
        log("LevelHandler: room " + std::to_string(room) + " has no record (no override file, no " +
            builtInPath(room) + "); it gets an empty record");
        return;
    }
    section1LevelList[static_cast<size_t>(room - 1)] = mytxtData;
}

nlohmann::json LevelHandler::parseEntry(int index) const {
    const auto i = static_cast<size_t>(index);
    if (currentLevelList[i]) {
        if (auto doc = parseObject(*currentLevelList[i])) return *doc;
        log("LevelHandler: " + builtInPath(index + 1) + " does not hold a JSON object; room " +
            std::to_string(index + 1) + " gets an empty record");
        return nlohmann::json::object();
    }
    if (currentLevelListText[i].empty()) return nlohmann::json::object();
    return parseObject(currentLevelListText[i]).value_or(nlohmann::json::object());
}

void LevelHandler::log(const std::string& line) const {
    engine().services().log().write(line);
}

}  // namespace game

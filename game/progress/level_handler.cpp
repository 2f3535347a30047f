/*
 * Builds the room records in two steps. First each room gets one text, from its override file or
 * else from the built-in content, in one of two parallel lists; then the lists are copied to the
 * current ones and each entry is parsed into the static record list. Which of the two lists holds
 * a room's text tells the parser where it came from. Other code reads through the static record(),
 * which needs no holder.
 */
#include "game/progress/level_handler.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/progress/override_file.h"
#include "game/progress/text_decoding.h"
#include "platform/core/engine.h"
#include "platform/core/json_limits.h"
#include "platform/services/services.h"

namespace game {

rt::Ref<LevelHandler> LevelHandler::instance;
std::vector<nlohmann::json> LevelHandler::jsonMapList;

namespace {

std::string overridePath(const std::string& dataFolder, int room) {
    return dataFolder + "/lv1_" + std::to_string(room) + ".txt";
}

std::string builtInPath(int room) {
    return "Level/lv1_" + std::to_string(room);
}

// Records are flat objects; anything nested deeper is not a record, and refusing it before
// parsing keeps the recursive walks over the document (copying it, printing a value) shallow.
constexpr int kRecordDepthLimit = 64;

/// The JSON object in `text`, or nothing with `why` saying what is wrong with it.
std::optional<nlohmann::json> parseObject(const std::string& text, std::string& why) {
    if (rt::jsonNestingDepth(text) > kRecordDepthLimit) {
        why = "is nested deeper than " + std::to_string(kRecordDepthLimit) + " levels";
        return std::nullopt;
    }
    try {
        // A syntax error throws and is explained in the catch; a valid document that is no object,
        // such as "[1]", falls through to the plain message below. `why` is written on failure
        // only, and takeOverride relies on that.
        auto doc = nlohmann::json::parse(text);
        if (doc.is_object()) return doc;
    } catch (const nlohmann::json::exception& e) {
        why = std::string("does not hold a JSON object (") + e.what() + ")";
        return std::nullopt;
    }
    why = "does not hold a JSON object";
    return std::nullopt;
}

/// The lines of `text` (ended by "\n", "\r\n" or "\r") joined with their line breaks removed.
std::string joinLines(const std::string& text) {
    // Nothing is put in place of a break, so "ab\r\ncd" gives "abcd". JSON forbids a raw line
    // break inside a string, so a string typed over two lines parses only because of this.
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

}  // namespace

void LevelHandler::describe(rt::ClassBuilder<LevelHandler>&) {}

void LevelHandler::awake() {
    // A later holder returns before it touches `instance`, so the kept one and its records stay as
    // they are.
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

// The comparison keeps the end of a later holder from clearing records that are still in use.
void LevelHandler::onDestroy() {
    // Only the kept holder owns the catalogue; with it gone (the app ends) nobody may read it.
    if (instance.get() == this) jsonMapList.clear();
}

std::optional<std::string> LevelHandler::readTextFile(const std::string& file_path) const {
    std::string why;
    return readTextFile(file_path, why);
}

std::optional<std::string> LevelHandler::readTextFile(const std::string& file_path,
                                                      std::string& why) const {
    auto bytes = readOverrideBytes(file_path, why);
    if (!bytes) return std::nullopt;
    return joinLines(decodeToUtf8(*bytes));
}

// The result refers into jsonMapList, so it is valid only until the list is cleared or loaded
// again. Index 41 is room 42; 42 and −1 both give the empty object.
const nlohmann::json& LevelHandler::record(int level) {
    // Static because a reference to it is returned and has to outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    if (level < 0 || level >= static_cast<int>(jsonMapList.size())) return empty;
    return jsonMapList[static_cast<size_t>(level)];
}

void LevelHandler::loadCatalogue() {
    // Both lists get their full size first, because the take functions write to index room − 1
    // without growing them. Entries left untouched mean that the room has no text from that
    // source.
    section1LevelList.assign(kRoomCount, std::nullopt);
    section1LevelListText.assign(kRoomCount, std::string{});
    for (int room = 1; room <= kRoomCount; ++room) {
        const std::string path = overridePath(engine().dataFolder(), room);
        // With an error code passed in, a failed query does not throw and cut the loading short.
        std::error_code ec;
        // symlink_status: a dangling link is there too, and is refused with a log line.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)) &&
            takeOverride(room, path))
            continue;
        takeBuiltIn(room);
    }
    currentLevelList = section1LevelList;
    currentLevelListText = section1LevelListText;
    jsonMapList.assign(currentLevelList.size(), nlohmann::json::object());
    for (size_t i = 0; i < jsonMapList.size(); ++i)
        jsonMapList[i] = parseEntry(static_cast<int>(i));
}

bool LevelHandler::takeOverride(int room, const std::string& path) {
    std::string why;
    auto text = readTextFile(path, why);
    // The parsed document is dropped here: this call only tests the text, and parseEntry parses it
    // again later. An empty `why` afterwards means that both reading and parsing went well, so one
    // test covers the two.
    if (text) parseObject(*text, why);
    if (!why.empty()) {
        log("LevelHandler: override file " + path + " " + why + "; room " + std::to_string(room) +
            " uses its built-in record");
        return false;
    }
    // Copied before the next line moves the text away.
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
    // The text is stored unparsed; a built-in text that is broken is found and logged in
    // parseEntry.
    section1LevelList[static_cast<size_t>(room - 1)] = mytxtData;
}

nlohmann::json LevelHandler::parseEntry(int index) const {
    const auto i = static_cast<size_t>(index);
    std::string why;
    // A built-in text is present only where no override was taken, so the log line can name the
    // built-in path. Index 4 is reported as room 5.
    if (currentLevelList[i]) {
        if (auto doc = parseObject(*currentLevelList[i], why)) return *doc;
        log("LevelHandler: " + builtInPath(index + 1) + " " + why + "; room " +
            std::to_string(index + 1) + " gets an empty record");
        return nlohmann::json::object();
    }
    // Neither source gave a text, which takeBuiltIn has already logged. An accepted override
    // cannot be empty, since an empty text does not parse as an object.
    if (currentLevelListText[i].empty()) return nlohmann::json::object();
    return parseObject(currentLevelListText[i], why).value_or(nlohmann::json::object());
}

void LevelHandler::log(const std::string& line) const {
    engine().services().log().write(line);
}

}  // namespace game

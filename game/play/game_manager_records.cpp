// The six accessors of the level record of a room, read from the level catalogue.
#include <string>

#include <nlohmann/json.hpp>

#include "game/play/game_manager.h"
#include "game/play/record_text.h"
#include "game/progress/level_handler.h"

namespace game {

namespace {

// An absent key, a JSON null and a record that is not an object all come back as nullptr, so
// callers need only one test.
const nlohmann::json* lookUp(int level, const char* key) {
    const nlohmann::json& record = LevelHandler::record(level);
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

const nlohmann::json* entry(int level, const char* key, int i) {
    const nlohmann::json* list = lookUp(level, key);
    if (!list || !list->is_array() || i < 0 || static_cast<size_t>(i) >= list->size())
        return nullptr;
    // The index check above must come first: operator[] on a const JSON array does no bounds check
    // of its own.
    const nlohmann::json& e = (*list)[static_cast<size_t>(i)];
    return e.is_null() ? nullptr : &e;
}

// Levels count from 0 here but rooms from 1 in the log: level 3 is reported as room 4.
std::string roomOf(int level) {
    return "level record of room " + std::to_string(level + 1);
}

}  // namespace

// A missing value reads 0 silently, while a malformed one also reads 0 but is logged. Both 3 and "
// 3 " give 3; 3.0 becomes the text "3.0", which parseDecimal rejects.
int GameManager::readCount(int level, const char* key) const {
    const nlohmann::json* value = lookUp(level, key);
    if (!value) return 0;
    const std::string text = recordText(*value);
    if (auto n = parseDecimal(text)) return *n;
    log(roomOf(level) + ": \"" + key + "\" is not an integer (\"" + text + "\"); it reads 0");
    return 0;
}

int GameManager::getNumber(int level) const {
    return readCount(level, "number");
}

int GameManager::getTarget(int level) const {
    return readCount(level, "Target");
}

int GameManager::gettWord(int level) const {
    return readCount(level, "word");
}

// A bad entry cannot fall back to 0, which a player could type. It returns kUnreachableAnswer,
// which checkTrue refuses to count even if that very number is typed.
int GameManager::getTargetNumber(int level, int i) const {
    const nlohmann::json* value = entry(level, "targetCurrentNumber", i);
    const std::string text = value ? recordText(*value) : std::string{};
    if (value)
        if (auto n = parseDecimal(text)) return *n;
    log(roomOf(level) + ": entry " + std::to_string(i) + " of \"targetCurrentNumber\" " +
        (value ? "is not an integer (\"" + text + "\")" : std::string("is missing")) + "; slot " +
        std::to_string(i + 1) + " can never be right");
    return kUnreachableAnswer;
}

// Unlike getTargetNumber, nothing is logged here: a missing entry and a stored "" both return
// empty text.
std::string GameManager::getTargetWord(int level, int i) const {
    const nlohmann::json* value = entry(level, "targetCurrentWord", i);
    return value ? recordText(*value) : std::string{};
}

std::string GameManager::getKey(int level, int i) const {
    const nlohmann::json* value = entry(level, "key", i);
    return value ? recordText(*value) : std::string{};
}

}  // namespace game

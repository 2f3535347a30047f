/*
 * Reads the record of each room from 1 to kRooms and reports where its answer count, its answers
 * and its on-screen keys disagree. checkRecords opens, screens and parses a file, then hands the
 * object to checkRecord, whose messages come back through a callback that adds the file's name.
 * readsAsInteger and asText bring values to one form, so a number and its quoted text compare as
 * equal.
 */
#include "app/check/record_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/json_limits.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kRooms = 42;

/// A value as the game reads a count or a number answer: its text parsed as a decimal integer.
bool readsAsInteger(const json& v, long long& out) {
    if (v.is_number_integer()) {
        out = v.get<long long>();
        return true;
    }
    if (!v.is_string()) return false;
    std::istringstream in(v.get<std::string>());
    // The whole text must be used up: " 12 " reads as 12, while "12a" and "3.5" leave characters
    // behind and are refused.
    return (in >> out) && (in >> std::ws).eof();
}

/// The entry's text as a key caption would show it.
std::string asText(const json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

void checkRecord(const json& record, const std::function<void(const std::string&)>& report) {
    // An absent key counts as 0 and is no problem; only a key that is there but not an integer is
    // reported.
    auto count = [&](const char* key) {
        long long n = 0;
        if (record.contains(key) && !readsAsInteger(record[key], n))
            report(std::string("\"") + key + "\" must be an integer");
        return n;
    };
    const long long target = count("Target");
    const bool number = count("number") > 0, word = count("word") > 0;
    if (target < 0) report("\"Target\" must not be negative");
    if (!number && !word) return;
    const char* answersKey = number ? "targetCurrentNumber" : "targetCurrentWord";
    const json answers = record.value(answersKey, json::array());
    if (!answers.is_array() || static_cast<long long>(answers.size()) != target) {
        report(std::string("\"") + answersKey + "\" needs " + std::to_string(target) +
               " answers (\"Target\"), has " +
               (answers.is_array() ? std::to_string(answers.size()) : "none"));
        return;
    }
    std::vector<std::string> keys;
    for (const json& k : record.value("key", json::array())) keys.push_back(asText(k));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        long long value = 0;
        if (number && !readsAsInteger(answers[i], value)) {
            report(std::string("answer ") + std::to_string(i + 1) + " of \"" + answersKey +
                   "\" is not an integer");
            continue;
        }
        // The parsed number is written out again, so an answer "07" is looked up as "7" and
        // matches a key 7 or "7".
        const std::string text = number ? std::to_string(value) : asText(answers[i]);
        if (!keys.empty() && std::find(keys.begin(), keys.end(), text) == keys.end())
            report("answer " + std::to_string(i + 1) + " \"" + text +
                   "\" is on none of the keys in \"key\"");
    }
}

}  // namespace

void checkRecords(const fs::path& root,
                  const std::function<void(const std::string&, const std::string&)>& report) {
    std::error_code ec;
    // Without the play scene a missing record is skipped in silence, so a small folder need not
    // hold every room.
    const bool wholeGame = fs::exists(root / "scenes/Play.json", ec);
    for (int room = 1; room <= kRooms; ++room) {
        const std::string file = "Level/lv1_" + std::to_string(room) + ".json";
        std::ifstream in(root / file, std::ios::binary);
        if (!in) {
            if (wholeGame) report(file, "room " + std::to_string(room) + " has no level record");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // Malformed or too deep records are reported by the file check; only sound ones here.
        if (rt::jsonNestingDepth(text.str()) > rt::kContentDepthLimit) continue;
        // With exceptions off, a malformed text parses to a discarded value, which is not an
        // object and is skipped below.
        const json record = json::parse(text.str(), nullptr, false);
        if (!record.is_object()) continue;
        checkRecord(record, [&](const std::string& message) { report(file, message); });
    }
}

}  // namespace app

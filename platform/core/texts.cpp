/*
 * Reads the language list and the text tables from JSON on first request and keeps them, together
 * with a list of what went wrong. find goes through table, which loads a language the first time
 * it is named, so a mere lookup can read files and add problems. A bad file or entry is recorded
 * and skipped while the rest still loads, and texts are stored in precomposed form.
 */
#include "platform/core/texts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/utf8_text.h"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool readJson(const fs::path& file, json& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "file not found";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        out = json::parse(text.str());
    } catch (const json::parse_error& e) {
        error = std::string("malformed JSON: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace

TextTables::TextTables(std::string contentRoot) : root_(std::move(contentRoot)) {}

const std::vector<std::string>& TextTables::languages() {
    if (languagesRead_) return languages_;
    // Set before reading, so a failed read is not tried again and its problem is recorded once.
    languagesRead_ = true;
    const std::string file = "texts/languages.json";
    json doc;
    std::string error;
    if (!readJson(fs::path(root_) / file, doc, error)) {
        problems_.push_back({file, error});
        return languages_;
    }
    if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_array()) {
        problems_.push_back({file, "expects {\"languages\": [\"en\", ...]}"});
        return languages_;
    }
    for (auto& code : doc["languages"]) {
        if (!code.is_string() || code.get<std::string>().empty()) {
            problems_.push_back({file, "a language is a non-empty code such as \"en\""});
            // A skipped entry takes no position: in ["en", "", "vi"] the code "vi" gets position
            // 1.
            continue;
        }
        languages_.push_back(code.get<std::string>());
    }
    return languages_;
}

const TextTables::Table& TextTables::table(const std::string& language) {
    // readTable creates the entry even when it finds no files, so count is 1 from then on and the
    // folder is read once.
    if (!tables_.count(language)) readTable(language);
    return tables_[language];
}

const std::string* TextTables::find(const std::string& language, const std::string& key) {
    const Table& t = table(language);
    auto it = t.find(key);
    // std::map keeps its elements in place when others are added, so this pointer still holds
    // after another language is loaded.
    return it == t.end() ? nullptr : &it->second;
}

void TextTables::readTable(const std::string& language) {
    Table& table = tables_[language];
    const fs::path folder = fs::path(root_) / "texts" / language;
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code a missing folder ends the loop instead of throwing, and the table stays
    // empty.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    std::sort(files.begin(), files.end());  // the same order, and so the same report, every run
    std::map<std::string, std::string> definedIn;
    for (const fs::path& path : files) {
        const std::string file = fs::relative(path, root_, ec).generic_string();
        json doc;
        std::string error;
        if (!readJson(path, doc, error)) {
            problems_.push_back({file, error});
            continue;
        }
        if (!doc.is_object()) {
            problems_.push_back({file, "a text table is one object of \"key\": \"text\""});
            continue;
        }
        for (auto& [key, value] : doc.items()) {
            if (!value.is_string()) {
                problems_.push_back({file, "\"" + key + "\" must be a text"});
                continue;
            }
            // The first file in sorted order wins: when a.json and b.json both define a key,
            // a.json's text stays and b.json is reported. A value that is not a text never gets
            // this far, so it does not claim its key.
            if (auto seen = definedIn.find(key); seen != definedIn.end()) {
                problems_.push_back(
                    {file, "\"" + key + "\" is defined in " + seen->second + " too"});
                continue;
            }
            definedIn[key] = file;
            const std::string& text = value.get_ref<const std::string&>();
            table[key] = toNfc(text);
            if (table[key] != text)
                problems_.push_back(
                    {file,
                     "\"" + key + "\" is not in precomposed form (NFC); made so when loaded"});
        }
    }
}

}  // namespace rt

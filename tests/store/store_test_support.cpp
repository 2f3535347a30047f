/*
 * Gives store tests a temporary folder, a readable log and direct access to database files. A test
 * typically plants content with writeBytes or runSql, lets a store open it, and then inspects the
 * result through entries, readBytes and joined. runSql uses its own connection and so bypasses the
 * store's checks.
 */
#include "tests/store/store_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace store_test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "doors-store-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so path_ is taken from pattern after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Tests may have made folders read-only, and entries cannot be deleted from those, so the
    // owner's rights are restored first.
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, ignored);
    fs::permissions(path_, fs::perms::owner_all, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDir::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string LogLines::joined() const {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::map<std::string, int> fillLikeAFinishedGame(rt::PrefStore& store) {
    std::map<std::string, int> values{{"Level", 17}, {"LevelLock", 29}, {"Sound", 1},
                                      {"Music", 1},  {"Rate", -8},      {"NumberRate", 10},
                                      {"Hints", 3},  {"Skips", 2}};
    for (int room = 0; room < 42; ++room) {
        // The two values are opposites: room 3 gets listHint3 = 1 and Int3 = 0.
        values["listHint" + std::to_string(room)] = room % 2;
        values["Int" + std::to_string(room)] = 1 - room % 2;
    }
    for (const auto& [key, value] : values) store.setInt(key, value);
    return values;
}

void runSql(const fs::path& db, const std::string& sql) {
    sqlite3* conn = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &conn), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(conn, sql.c_str(), nullptr, nullptr, &error);
    // EXPECT carries on after a failure, so the message and the connection are still released.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(conn);
}

}  // namespace store_test

#pragma once
// Helpers for the store tests: a scratch folder, a log that tests can read, raw file access.

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/store/pref_store.h"

namespace store_test {

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    /// Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

/// Collects what the store logs.
struct LogLines {
    std::vector<std::string> lines;
    rt::PrefStore::LogSink sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    std::string joined() const;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

/// Writes the keys of a player who has seen every room (distinct values) and returns them.
std::map<std::string, int> fillLikeAFinishedGame(rt::PrefStore& store);

/// Runs SQL on the database file directly, as a tool outside the game would.
void runSql(const std::filesystem::path& db, const std::string& sql);

}  // namespace store_test

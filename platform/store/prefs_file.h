#pragma once
// The SQLite side of the preference store: one table `prefs (key TEXT PRIMARY KEY, value
// INTEGER)`, checked when the file is opened, read in full once, then written one row at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

/// One row as found in the file; `value` is empty when the stored value is not an integer.
struct StoredPref {
    std::string key;
    std::optional<std::int64_t> value;
};

/// An open, checked preference database that writes each row durably.
class PrefsFile {
  public:
    /// Why a file could not be opened: its content is unusable, or it cannot be reached right now.
    enum class Problem { None, Damaged, Unavailable };

    struct Opened {
        std::unique_ptr<PrefsFile> file;  // null unless opened for writing and successful
        std::vector<StoredPref> rows;
        Problem problem = Problem::None;
        std::string reason;
    };

    /// Opens or creates the database in WAL mode with full synchronous commits. A valid database
    /// with an empty schema gets the prefs table; any other shape is reported as Damaged.
    static Opened openForWriting(const std::filesystem::path& path);

    /// Checks and reads an existing database without changing it; `file` stays null.
    static Opened openForReading(const std::filesystem::path& path);

    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    /// Inserts or updates one row and commits; returns an empty string or the SQLite error.
    std::string write(const std::string& key, int value);

    /// Writes every pair in one transaction (one commit, not one per row); returns an empty
    /// string or the SQLite error, in which case nothing was written.
    std::string writeAll(const std::vector<std::pair<std::string, int>>& rows);

  private:
    PrefsFile(sqlite3* db, sqlite3_stmt* upsert) : db_(db), upsert_(upsert) {}

    sqlite3* db_;
    sqlite3_stmt* upsert_;
};

}  // namespace rt

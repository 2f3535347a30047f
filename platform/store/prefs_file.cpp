#include "platform/store/prefs_file.h"

#include <sqlite3.h>

#include <strings.h>
#include <climits>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/store/read_only_uri.h"
#include "platform/store/sqlite_connection.h"

namespace rt {
namespace {

using Problem = PrefsFile::Problem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kSchemaObjects =
    "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
constexpr const char* kPrefsColumns =
    "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid";
constexpr int kBusyTimeoutMs = 2000;
constexpr std::size_t kMaxReasonBytes = 160;

/// An SQLite result code with the library's message; code SQLITE_OK means success.
struct SqlError {
    int code = SQLITE_OK;
    std::string message;
};

using TextRows = std::vector<std::vector<std::string>>;

/// Runs one statement and returns every row as text (NULL reads as "").
SqlError query(sqlite3* db, const char* sql, TextRows& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            row.emplace_back(text ? std::string(text, sqlite3_column_bytes(stmt, i)) : "");
        }
        out.push_back(std::move(row));
    }
    SqlError err;
    if (rc != SQLITE_DONE) err = {rc, sqlite3_errmsg(db)};
    sqlite3_finalize(stmt);
    return err;
}

bool sameText(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

/// True when the prefs table has exactly the columns (key TEXT primary key, value INTEGER).
bool hasExpectedColumns(const TextRows& columns) {
    return columns.size() == 2 && columns[0][0] == "key" && sameText(columns[0][1], "TEXT") &&
           columns[0][2] == "1" && columns[1][0] == "value" && sameText(columns[1][1], "INTEGER") &&
           columns[1][2] == "0";
}

/// What the header says of a file that starts like an SQLite database: empty when SQLite may both
/// read and write it. A version byte outside 1 (rollback journal) and 2 (WAL) makes SQLite refuse
/// to write the file, or to read it, for ever: one flipped bit there must count as damage.
std::string headerProblem(const std::filesystem::path& path) {
    constexpr char kMagic[] = "SQLite format 3";
    char header[20] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(header, sizeof header) || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return {};
    const int write = static_cast<unsigned char>(header[18]);
    const int read = static_cast<unsigned char>(header[19]);
    if ((write == 1 || write == 2) && (read == 1 || read == 2)) return {};
    return "the header's version bytes (" + std::to_string(write) + ", " + std::to_string(read) +
           ") forbid writing or reading it";
}

/// One attempt to open and check a prefs database, read-write or read-only.
class Opener {
  public:
    Opener(const std::filesystem::path& path, bool writable) : path_(path), writable_(writable) {}

    PrefsFile::Opened run();

    /// Hands over the connection and the prepared upsert after a successful writable run.
    std::pair<sqlite3*, sqlite3_stmt*> release() {
        auto out = std::make_pair(conn_.db, upsert_);
        conn_.db = nullptr;
        upsert_ = nullptr;
        return out;
    }

    ~Opener() { sqlite3_finalize(upsert_); }

  private:
    /// Whether an SQLite failure means the content is bad or the file cannot be used right now.
    /// Only what SQLite reports as corrupt, not a database, or a schema it cannot use is damage;
    /// an I/O error, a full disk, a busy or locked file may be gone by the next start, so such a
    /// file stays where it is.
    static Problem classify(int code) {
        const int primary = code & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR)
            return Problem::Damaged;
        return Problem::Unavailable;
    }

    PrefsFile::Opened fail(Problem problem, std::string reason) {
        PrefsFile::Opened out;
        out.problem = problem;
        out.reason = std::move(reason);
        return out;
    }

    PrefsFile::Opened fail(const SqlError& err) { return fail(classify(err.code), err.message); }

    SqlError checkIntegrity();
    SqlError readRows(PrefsFile::Opened& out);

    const std::filesystem::path& path_;
    const bool writable_;
    SqliteConnection conn_;
    sqlite3_stmt* upsert_ = nullptr;
};

SqlError Opener::checkIntegrity() {
    TextRows result;
    // integrity_check, unlike quick_check, also compares the key index with the table: a key
    // that differs between the two loses writes, and a row missing from the index fails them.
    SqlError err = query(conn_.db, "PRAGMA integrity_check", result);
    if (err.code != SQLITE_OK) return err;
    if (result.size() == 1 && result[0][0] == "ok") return {};
    // The first finding is enough for the log; a badly damaged file has hundreds.
    std::string first = result.empty() ? "" : result[0][0];
    if (first.size() > kMaxReasonBytes) first = first.substr(0, kMaxReasonBytes) + "...";
    return {SQLITE_CORRUPT, "integrity check failed: " + first};
}

SqlError Opener::readRows(PrefsFile::Opened& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(conn_.db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!key) continue;  // NOT NULL in our schema; a hand-edited NULL key cannot be asked for
        StoredPref row{std::string(key, sqlite3_column_bytes(stmt, 0)), std::nullopt};
        if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER)
            row.value = sqlite3_column_int64(stmt, 1);
        out.rows.push_back(std::move(row));
    }
    SqlError err;
    if (rc != SQLITE_DONE) err = {rc, sqlite3_errmsg(conn_.db)};
    sqlite3_finalize(stmt);
    return err;
}

PrefsFile::Opened Opener::run() {
    if (std::string problem = headerProblem(path_); !problem.empty())
        return fail(Problem::Damaged, problem);
    const int rc = writable_ ? sqlite3_open_v2(path_.c_str(), &conn_.db,
                                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                             : sqlite3_open_v2(readOnlyUri(path_).c_str(), &conn_.db,
                                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK)
        return fail({rc, conn_.db ? sqlite3_errmsg(conn_.db) : sqlite3_errstr(rc)});
    if (writable_ && sqlite3_db_readonly(conn_.db, "main") == 1)
        return fail(Problem::Unavailable, "the file is read-only");
    sqlite3_busy_timeout(conn_.db, kBusyTimeoutMs);
    // Until the file has passed its checks, closing must not fold a WAL into it.
    sqlite3_db_config(conn_.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Check before anything is written: switching to WAL rewrites the header of a file that may
    // not be ours.
    if (SqlError err = checkIntegrity(); err.code != SQLITE_OK) return fail(err);
    TextRows objects;
    if (SqlError err = query(conn_.db, kSchemaObjects, objects); err.code != SQLITE_OK)
        return fail(err);
    bool hasPrefs = false;
    for (const auto& o : objects) hasPrefs = hasPrefs || (o[0] == "table" && o[1] == "prefs");
    if (!hasPrefs && !objects.empty())
        return fail(Problem::Damaged,
                    "no prefs table; found " + objects[0][0] + " '" + objects[0][1] + "'");
    if (hasPrefs) {
        TextRows columns;
        if (SqlError err = query(conn_.db, kPrefsColumns, columns); err.code != SQLITE_OK)
            return fail(err);
        if (!hasExpectedColumns(columns))
            return fail(Problem::Damaged, "the prefs table does not have the expected columns");
    }

    PrefsFile::Opened out;
    if (writable_) {
        TextRows mode;
        if (SqlError err = query(conn_.db, "PRAGMA journal_mode = WAL", mode);
            err.code != SQLITE_OK)
            return fail(err);
        if (mode.empty() || mode[0][0] != "wal")
            return fail(Problem::Unavailable, "cannot switch the journal to WAL");
        TextRows ignored;
        if (SqlError err = query(conn_.db, "PRAGMA synchronous = FULL", ignored);
            err.code != SQLITE_OK)
            return fail(err);
        if (!hasPrefs) {
            if (SqlError err = query(conn_.db, kCreateTable, ignored); err.code != SQLITE_OK)
                return fail(err);
        }
    }
    if (hasPrefs) {
        if (SqlError err = readRows(out); err.code != SQLITE_OK) return fail(err);
    }
    if (writable_) {
        const int prc =
            sqlite3_prepare_v3(conn_.db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
        if (prc != SQLITE_OK) return fail({prc, sqlite3_errmsg(conn_.db)});
        sqlite3_db_config(conn_.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    return out;
}

}  // namespace

PrefsFile::Opened PrefsFile::openForWriting(const std::filesystem::path& path) {
    Opener opener(path, true);
    Opened out = opener.run();
    if (out.problem == Problem::None) {
        auto [db, upsert] = opener.release();
        out.file.reset(new PrefsFile(db, upsert));
    }
    return out;
}

PrefsFile::Opened PrefsFile::openForReading(const std::filesystem::path& path) {
    return Opener(path, false).run();
}

PrefsFile::~PrefsFile() {
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

std::string PrefsFile::write(const std::string& key, int value) {
    if (key.size() > static_cast<std::size_t>(INT_MAX)) return "key too long";
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    const int rc = sqlite3_step(upsert_);
    std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return error;
}

std::string PrefsFile::writeAll(const std::vector<std::pair<std::string, int>>& rows) {
    TextRows ignored;
    if (SqlError err = query(db_, "BEGIN IMMEDIATE", ignored); err.code != SQLITE_OK)
        return err.message;
    for (const auto& [key, value] : rows) {
        if (std::string error = write(key, value); !error.empty()) {
            query(db_, "ROLLBACK", ignored);
            return error;
        }
    }
    const SqlError err = query(db_, "COMMIT", ignored);
    if (err.code != SQLITE_OK) query(db_, "ROLLBACK", ignored);
    return err.message;
}

}  // namespace rt

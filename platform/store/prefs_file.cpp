#include "platform/store/prefs_file.h"

#include <sqlite3.h>

#include <strings.h>
#include <climits>
#include <utility>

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

/// Closes a connection on every early return of an open attempt.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db) sqlite3_close_v2(db);
    }
};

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

/// A URI that opens `path` read-only. Without a write-ahead log next to it the file is opened as
/// immutable, which needs no lock or shared-memory file and so works in a read-only folder.
std::string readOnlyUri(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path.native()) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(path.native() + "-wal", ignored);
    return uri + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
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
    /// A file that exists but cannot even be read counts as damaged: it is in the way.
    Problem classify(int code) const {
        const int primary = code & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return Problem::Damaged;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM)
            return Problem::Unavailable;
        return writable_ ? Problem::Unavailable : Problem::Damaged;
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
    Connection conn_;
    sqlite3_stmt* upsert_ = nullptr;
};

SqlError Opener::checkIntegrity() {
    TextRows result;
    SqlError err = query(conn_.db, "PRAGMA quick_check", result);
    if (err.code != SQLITE_OK) return err;
    if (result.size() == 1 && result[0][0] == "ok") return {};
    return {SQLITE_CORRUPT, "integrity check failed: " + (result.empty() ? "" : result[0][0])};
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

}  // namespace rt

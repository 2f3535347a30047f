#include "platform/store/salvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "platform/store/read_only_uri.h"
#include "platform/store/sqlite_connection.h"

namespace rt {
namespace {

// A preference file holds a few hundred bytes of values; a copy larger than this is not ours.
constexpr std::uintmax_t kMaxCopyBytes = 64u << 20;
constexpr std::size_t kWriteVersionByte = 18;
constexpr std::size_t kReadVersionByte = 19;
// Bounds on what a damaged file can make the salvage read: the game stores under a hundred rows.
constexpr std::size_t kMaxRows = 100'000;
constexpr std::size_t kMaxIndexes = 4;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    bool row() { return stmt && sqlite3_step(stmt) == SQLITE_ROW; }
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(stmt, column)) : std::string();
    }
};

/// The rows read so far in table order, with their rowids (not unique in a damaged file).
struct Rows {
    std::vector<std::pair<std::int64_t, StoredPref>> inOrder;
    std::set<std::int64_t> rowids;
};

/// Scans the table from one end; from the far end only rows not reached before are taken.
void scanTable(sqlite3* db, const char* order, Rows& rows) {
    const std::set<std::int64_t> seen = rows.rowids;
    std::vector<std::pair<std::int64_t, StoredPref>> found;
    Statement scan(db, std::string("SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY "
                                   "rowid ") +
                           order);
    for (std::size_t read = 0; read < kMaxRows && scan.row(); ++read) {
        const std::int64_t rowid = sqlite3_column_int64(scan.stmt, 0);
        if (seen.contains(rowid)) break;  // the two ends have met
        rows.rowids.insert(rowid);
        if (sqlite3_column_type(scan.stmt, 1) != SQLITE_TEXT ||
            sqlite3_column_type(scan.stmt, 2) != SQLITE_INTEGER)
            continue;
        found.emplace_back(rowid, StoredPref{scan.text(1), sqlite3_column_int64(scan.stmt, 2)});
    }
    // Rows read from the far end lie after the damage: appended in table order, so that a later
    // duplicate of a key still wins.
    if (std::string(order) == "DESC") std::reverse(found.begin(), found.end());
    rows.inOrder.insert(rows.inOrder.end(), found.begin(), found.end());
}

std::string quotedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

/// The names of the indexes on the prefs table (our schema has one), read to the end before
/// anything else is prepared: preparing may reload a damaged schema and restart an open scan.
std::vector<std::string> indexNames(sqlite3* db) {
    std::vector<std::string> out;
    Statement names(db,
                    "SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'prefs'");
    while (out.size() < kMaxIndexes && names.row()) out.push_back(names.text(0));
    return out;
}

/// The rows that the key index knows under another key than the table row has.
std::vector<StoredPref> indexOnlyKeys(sqlite3* db, const Rows& rows) {
    std::map<std::int64_t, const StoredPref*> byRowid;
    for (const auto& [rowid, row] : rows.inOrder) byRowid[rowid] = &row;
    std::vector<StoredPref> out;
    for (const std::string& name : indexNames(db)) {
        Statement scan(db, "SELECT rowid, key FROM prefs INDEXED BY " + quotedName(name));
        for (std::size_t read = 0; read < kMaxRows && scan.row(); ++read) {
            const auto found = byRowid.find(sqlite3_column_int64(scan.stmt, 0));
            if (found == byRowid.end() || sqlite3_column_type(scan.stmt, 1) != SQLITE_TEXT)
                continue;
            std::string key = scan.text(1);
            if (key != found->second->key) out.push_back({std::move(key), found->second->value});
        }
    }
    return out;
}

std::vector<StoredPref> collect(sqlite3* db) {
    Rows rows;
    scanTable(db, "ASC", rows);
    scanTable(db, "DESC", rows);
    std::vector<StoredPref> out = indexOnlyKeys(db, rows);
    for (auto& [rowid, row] : rows.inOrder) out.push_back(std::move(row));
    return out;
}

/// The file's bytes with the header's version bytes set to the legacy journal's, or empty.
std::string repairedCopy(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxCopyBytes || size <= kReadVersionByte) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() <= kReadVersionByte) return {};
    bytes[kReadVersionByte] = bytes[kWriteVersionByte] = 1;
    return bytes;
}

}  // namespace

std::vector<StoredPref> salvageRows(const std::filesystem::path& path) {
    {
        SqliteConnection file;
        if (sqlite3_open_v2(readOnlyUri(path).c_str(), &file.db,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            std::vector<StoredPref> rows = collect(file.db);
            if (!rows.empty()) return rows;
        }
    }
    std::string bytes = repairedCopy(path);
    SqliteConnection copy;
    if (bytes.empty() || sqlite3_open(":memory:", &copy.db) != SQLITE_OK) return {};
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(copy.db, "main", reinterpret_cast<unsigned char*>(bytes.data()), size,
                            size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return {};
    return collect(copy.db);
}

}  // namespace rt

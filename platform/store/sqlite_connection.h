#pragma once
// An SQLite connection closed when it goes out of scope, so every early return of an open or a
// salvage attempt leaves no file handle behind.

#include <sqlite3.h>

namespace rt {

struct SqliteConnection {
    sqlite3* db = nullptr;
    SqliteConnection() = default;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection() {
        if (db) sqlite3_close_v2(db);
    }
};

}  // namespace rt

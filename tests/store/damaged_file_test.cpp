// A preference file that is not a usable store is kept under another name, reported, and
// replaced by an empty working store.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/store/pref_store.h"
#include "tests/store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using rt::PrefStore;
using store_test::LogLines;
using store_test::readBytes;
using store_test::runSql;
using store_test::ScratchDir;
using store_test::writeBytes;

/// Writes a store holding enough keys to span many pages.
void writeFilledStore(const fs::path& db) {
    { PrefStore create(db, nullptr); }
    // One INSERT adds 2000 rows, i from 0 to 1999, in a single transaction. It names no columns,
    // so it depends on prefs having exactly two, key and then value.
    runSql(db,
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
           "INSERT INTO prefs SELECT 'a fairly long key number ' || i, i FROM n");
}

// Cuts a filled store down to its first keep bytes. The size check guarantees that more than half
// of the file is lost: with keep at 65536 the store must be larger than 131072 bytes.
void writeTruncatedStore(const fs::path& db, std::uintmax_t keep) {
    writeFilledStore(db);
    ASSERT_GT(fs::file_size(db), 2 * keep);
    fs::resize_file(db, keep);
}

/// Overwrites the root page of the key index: every row still reads back, only an integrity
/// check sees the damage (and later writes would fail).
void writeStoreWithBrokenKeyIndex(const fs::path& db) {
    writeFilledStore(db);
    sqlite3* conn = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &conn), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // The inner SELECT reads the page size as a column, so one row delivers both numbers needed to
    // find the index in the file.
    ASSERT_EQ(sqlite3_prepare_v2(conn,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size) "
                                 "FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'prefs'",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const std::streamoff rootPage = sqlite3_column_int(stmt, 0);
    const std::streamoff pageSize = sqlite3_column_int(stmt, 1);
    sqlite3_finalize(stmt);
    // The connection is closed before the file is edited directly, so SQLite holds no lock or
    // cached page while the bytes change underneath it.
    sqlite3_close(conn);

    // Opening with in as well as out keeps the existing content; out alone would truncate the
    // file.
    std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 3 with 4096-byte pages starts at byte 8192.
    file.seekp((rootPage - 1) * pageSize);
    file << std::string(pageSize, '\xee');
}

// The name doubles as the test's suffix, so it must be unique and made of letters, digits or
// underscores. GoogleTest finds PrintTo through the argument type and prints the name instead of
// the raw bytes of the struct.
struct DamageCase {
    std::string name;
    std::function<void(const fs::path&)> damage;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

// The first five cases spoil the bytes of the file; keeping 60 bytes, for one, cuts into SQLite's
// 100-byte header. The last four are well-formed databases that lack the expected prefs table, so
// they can be told apart only by looking at the schema.
const std::vector<DamageCase> kDamageCases = {
    {"GarbageBytes",
     [](const fs::path& db) { writeBytes(db, std::string(4096, '\x5a') + "not a database"); }},
    {"HeaderThenGarbage",
     [](const fs::path& db) {
         // The explicit length of 16 keeps the NUL that ends SQLite's file signature. Without it
         // the string would stop after 15 characters and the signature would be incomplete.
         writeBytes(db, std::string("SQLite format 3\0", 16) + std::string(8000, '\x7f'));
     }},
    {"KeyIndexOverwritten", writeStoreWithBrokenKeyIndex},
    {"TruncatedToHalf", [](const fs::path& db) { writeTruncatedStore(db, 64 * 1024); }},
    {"TruncatedInsideTheHeader", [](const fs::path& db) { writeTruncatedStore(db, 60); }},
    {"OtherTablesOnly",
     [](const fs::path& db) { runSql(db, "CREATE TABLE scores (name TEXT, points REAL)"); }},
    {"PrefsTableWithWrongColumns",
     [](const fs::path& db) {
         runSql(db, "CREATE TABLE prefs (key TEXT, value TEXT, extra INT)");
     }},
    {"PrefsTableWithoutPrimaryKey",
     [](const fs::path& db) { runSql(db, "CREATE TABLE prefs (key TEXT, value INTEGER)"); }},
    {"PrefsIsAView",
     [](const fs::path& db) { runSql(db, "CREATE VIEW prefs AS SELECT 'k' AS key, 1 AS value"); }},
};

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {
  protected:
    fs::path dbPath() const { return dir / "prefs.db"; }

    /// The one file in the folder whose name starts with `prefs.db.damaged-` and has no suffix.
    fs::path movedAsideFile() const {
        // Stays empty when nothing matches, which callers check before using the path.
        fs::path found;
        for (const auto& name : dir.entries()) {
            if (name.rfind("prefs.db.damaged-", 0) != 0) continue;
            if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
            // EXPECT is used because the ASSERT macros return without a value and so cannot stand
            // in a function that returns a path.
            EXPECT_TRUE(found.empty()) << "more than one moved-aside file: " << name;
            found = dir / name;
        }
        return found;
    }

    ScratchDir dir;
    // The sink given to a store points at this object, so it must outlive every store opened with
    // it.
    LogLines log;
};

TEST_P(DamagedFileTest, IsMovedAsideReportedAndReplacedByAWorkingStore) {
    GetParam().damage(dbPath());
    // Taken before a store opens the path, because afterwards the same name belongs to the
    // replacement.
    const std::string damagedBytes = readBytes(dbPath());
    {
        PrefStore store(dbPath(), log.sink());
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.getInt("Level", 1), 1);
        // A write is tried as well as a read, since some damage, such as the broken key index,
        // shows up only when writing.
        EXPECT_TRUE(store.setInt("Level", 4));
    }
    const fs::path moved = movedAsideFile();
    ASSERT_FALSE(moved.empty()) << "folder holds: " << ::testing::PrintToString(dir.entries());
    EXPECT_EQ(readBytes(moved), damagedBytes);
    // Stops the test here if the count is wrong, because the next checks index lines[0].
    ASSERT_EQ(log.lines.size(), 1u) << log.joined();
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(moved.filename().string()), std::string::npos) << log.lines[0];

    LogLines second;
    PrefStore reopened(dbPath(), second.sink());
    EXPECT_EQ(reopened.getInt("Level", 1), 4);
    // A silent second open shows that the replacement is accepted as an ordinary store and is not
    // moved aside in turn.
    EXPECT_EQ(second.joined(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFileTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return info.param.name; });

TEST(DamagedFile, ItsWriteAheadLogMovesWithIt) {
    ScratchDir dir;
    const fs::path db = dir / "prefs.db";
    writeBytes(db, std::string(4096, 'x'));
    // SQLite finds a write-ahead log by adding -wal to the database name, so a log left here would
    // sit beside the replacement and not the file it came from.
    writeBytes(dir / "prefs.db-wal", "stale log from the damaged file");
    LogLines log;
    PrefStore store(db, log.sink());
    ASSERT_TRUE(store.setInt("Level", 2));

    fs::path movedLog;
    for (const auto& name : dir.entries())
        if (name.rfind("prefs.db.damaged-", 0) == 0 && name.ends_with("-wal"))
            movedLog = dir / name;
    ASSERT_FALSE(movedLog.empty()) << ::testing::PrintToString(dir.entries());
    EXPECT_EQ(readBytes(movedLog), "stale log from the damaged file");
    // Dropping the four characters of "-wal" must give the name of the moved database, so that the
    // pair still belongs together under the new name.
    EXPECT_TRUE(fs::exists(fs::path(movedLog.string().substr(0, movedLog.string().size() - 4))));
}

TEST(DamagedFile, ASecondDamagedFileDoesNotReplaceTheFirst) {
    ScratchDir dir;
    const fs::path db = dir / "prefs.db";
    for (const char* content : {"first broken file....", "second broken file..."}) {
        // The second pass overwrites the working store left by the first, which was closed at the
        // end of its iteration. The passes run back to back, so the moved-aside names must differ
        // even when created moments apart.
        writeBytes(db, std::string(content) + std::string(2048, '!'));
        LogLines log;
        PrefStore store(db, log.sink());
        EXPECT_EQ(log.lines.size(), 1u) << log.joined();
    }
    // Both texts are 21 characters long, so the first 21 bytes of a kept file identify it without
    // the padding.
    std::vector<std::string> kept;
    for (const auto& name : dir.entries())
        if (name.rfind("prefs.db.damaged-", 0) == 0)
            kept.push_back(readBytes(dir / name).substr(0, 21));
    EXPECT_EQ(kept.size(), 2u) << ::testing::PrintToString(dir.entries());
    EXPECT_NE(std::find(kept.begin(), kept.end(), "first broken file...."), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), "second broken file..."), kept.end());
}

TEST(DamagedFile, AnEmptyFileIsANewStoreNotADamagedOne) {
    // What a crash right after the file was created leaves behind: said, but not moved aside.
    ScratchDir dir;
    const fs::path db = dir / "prefs.db";
    writeBytes(db, "");
    LogLines log;
    {
        PrefStore store(db, log.sink());
        EXPECT_TRUE(store.setInt("Music", 1));
    }
    ASSERT_EQ(log.lines.size(), 1u) << log.joined();
    EXPECT_NE(log.lines[0].find("is empty"), std::string::npos) << log.lines[0];
    // The store is closed by now, and SQLite removes its -wal and -shm files when the last
    // connection closes, so the database should stand alone.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.db"});
    EXPECT_EQ(PrefStore(db, nullptr).getInt("Music", 0), 1);
}

}  // namespace

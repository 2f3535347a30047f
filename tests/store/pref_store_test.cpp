// What the game sees of the store in normal use: defaults, writes that last, exact keys.

#include "platform/store/pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>

#include "tests/store/store_test_support.h"

namespace {

using rt::PrefStore;
using store_test::LogLines;
using store_test::runSql;
using store_test::ScratchDir;

// The log is shared by all stores that a test opens through open(), so a final check for an empty
// log covers the reopened store too.
class PrefStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path dbPath() const { return dir / "prefs.db"; }
    // The store is built directly in the caller's variable, without a copy or a move.
    PrefStore open() { return PrefStore(dbPath(), log.sink()); }

    ScratchDir dir;
    LogLines log;
};

// The defaults differ from call to call (1, 0 and -3), so a fixed fallback value inside the store
// would be noticed. The file must exist although nothing was set.
TEST_F(PrefStoreTest, EmptyStoreAnswersWithTheCallersDefault) {
    PrefStore store = open();
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.getInt("Level", 1), 1);
    EXPECT_EQ(store.getInt("LevelLock", 0), 0);
    EXPECT_EQ(store.getInt("Rate", -3), -3);
    EXPECT_FALSE(store.has("Level"));
    EXPECT_TRUE(std::filesystem::exists(dbPath()));
    EXPECT_EQ(log.joined(), "");
}

TEST_F(PrefStoreTest, CreatesMissingParentFolders) {
    // Two levels are missing, a and b, so creating just the last folder would not be enough.
    const auto nested = dir / "a" / "b" / "prefs.db";
    {
        PrefStore store(nested, log.sink());
        EXPECT_TRUE(store.setInt("Level", 3));
    }
    PrefStore reopened(nested, log.sink());
    EXPECT_EQ(reopened.getInt("Level", 1), 3);
}

struct Entry {
    std::string key;
    int value;
};

// Keys the game uses, the int32 limits, and keys that would break SQL built by concatenation.
const std::vector<Entry> kEntries = {
    {"Level", 7},         {"LevelLock", 43}, {"Rate", -8},
    {"listHint0", 1},     {"Int41", 1},      {"lowest", INT_MIN},
    {"highest", INT_MAX}, {"", 12},          {"a'); DROP TABLE prefs;--", 5},
    {"\" OR 1=1 --", 6},  {"?1 ?2 %s", 9},   {std::string("nul\0inside", 10), 10},
    {"Ключ ü 鍵", 11},
};

// Values are read back once from the store that wrote them and once after a reopen. No entry has
// the value 0, so the default of 0 cannot pass for a stored value.
TEST_F(PrefStoreTest, EveryValueSurvivesReopenUnderItsExactKey) {
    {
        PrefStore store = open();
        for (const auto& e : kEntries) {
            EXPECT_TRUE(store.setInt(e.key, e.value)) << e.key;
            EXPECT_EQ(store.getInt(e.key, 0), e.value) << e.key;
        }
    }
    PrefStore reopened = open();
    for (const auto& e : kEntries) {
        EXPECT_TRUE(reopened.has(e.key)) << e.key;
        EXPECT_EQ(reopened.getInt(e.key, 0), e.value) << e.key;
    }
    EXPECT_FALSE(reopened.has("nul"));  // the key with a NUL byte is not cut short
    EXPECT_EQ(log.joined(), "");
}

TEST_F(PrefStoreTest, KeysAreStoredVerbatimInTheFile) {
    const std::string key = "a'); DROP TABLE prefs;--";
    {
        PrefStore store = open();
        ASSERT_TRUE(store.setInt(key, 5));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text is copied into a string at once, because SQLite's pointer is valid only until the
    // next step or finalize on the statement.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))), key);
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 5);
    // No second row: the key was stored as data and the store put no rows of its own in the table.
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PrefStoreTest, LatestWriteWins) {
    {
        PrefStore store = open();
        EXPECT_TRUE(store.setInt("Rate", 1));
        EXPECT_TRUE(store.setInt("Rate", 2));
        EXPECT_TRUE(store.setInt("Rate", -8));
        EXPECT_EQ(store.getInt("Rate", 1), -8);
    }
    {
        PrefStore store = open();
        EXPECT_EQ(store.getInt("Rate", 1), -8);
        EXPECT_TRUE(store.setInt("Rate", 0));
    }
    // The default of 1 tells a stored zero from a missing key, which would give 1.
    EXPECT_EQ(open().getInt("Rate", 1), 0);
}

TEST_F(PrefStoreTest, KeysDifferingOnlyInCaseOrSpacingAreDistinct) {
    {
        PrefStore store = open();
        ASSERT_TRUE(store.setInt("Sound", 1));
        ASSERT_TRUE(store.setInt("sound", 2));
    }
    PrefStore store = open();
    EXPECT_EQ(store.getInt("Sound", 0), 1);
    EXPECT_EQ(store.getInt("sound", 0), 2);
    // A lookup that ignored case would return 1 or 2 here instead of the default.
    EXPECT_EQ(store.getInt("SOUND", 0), 0);
    EXPECT_EQ(store.getInt("Sound ", 0), 0);
    EXPECT_FALSE(store.has("SOUND"));
}

TEST_F(PrefStoreTest, WriteIsCommittedBeforeSetIntReturns) {
    // The store stays open to the end of the test, so the value seen by the second connection
    // cannot come from a flush on closing.
    PrefStore store = open();
    ASSERT_TRUE(store.setInt("LevelLock", 9));

    // A second connection sees only committed data.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'LevelLock'", -1, &stmt,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 9);
    sqlite3_finalize(stmt);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Write-ahead logging is recorded in the database file, so another connection reports it too.
    // In this mode a reader can work while the store's connection is open.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Values written into the file by something other than the game.
TEST_F(PrefStoreTest, ForeignValuesAreClampedOrIgnoredWithALogLine) {
    { PrefStore create = open(); }
    // The temporary store above has created the table and closed. The rows cover integers beyond
    // both int limits, one exactly at the upper limit, a text, a fraction and a normal value.
    runSql(dbPath(),
           "INSERT INTO prefs VALUES ('huge', 9000000000), ('tiny', -9000000000),"
           " ('limit', 2147483647), ('word', 'abc'), ('half', 2.5), ('fine', 4)");
    PrefStore store = open();
    EXPECT_TRUE(store.persistent());
    // Integers out of range go to the nearest limit: 9000000000 becomes 2147483647.
    EXPECT_EQ(store.getInt("huge", 0), INT_MAX);
    EXPECT_EQ(store.getInt("tiny", 0), INT_MIN);
    EXPECT_EQ(store.getInt("limit", 0), INT_MAX);
    EXPECT_EQ(store.getInt("fine", 0), 4);
    // Text and fractions give the caller's default. 77 matches no stored row, and 2.5 is not
    // rounded to 2 or 3.
    EXPECT_EQ(store.getInt("word", 77), 77);
    EXPECT_EQ(store.getInt("half", 77), 77);
    const std::string all = log.joined();
    // Each key has been read once, and four of the six were altered or ignored. 'limit' equals
    // INT_MAX, fits without clamping and so must not be logged.
    EXPECT_EQ(log.lines.size(), 4u) << all;
    for (const char* key : {"'huge'", "'tiny'", "'word'", "'half'"})
        EXPECT_NE(all.find(key), std::string::npos) << key << " missing from:\n" << all;
    EXPECT_EQ(all.find("'limit'"), std::string::npos) << all;

    // A later write replaces the foreign value in the file.
    EXPECT_TRUE(store.setInt("word", 3));
    // Read through a second store while the first is still open, so the replacement value must
    // already be in the database.
    EXPECT_EQ(open().getInt("word", 77), 3);
}

}  // namespace

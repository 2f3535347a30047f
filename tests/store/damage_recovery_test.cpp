// Damage that leaves a player's values readable must not cost them: the file is moved aside and
// what can still be read is carried into the new store. A file that merely cannot be used right
// now (a full disk) is not damage and stays where it is.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/store/pref_store.h"
#include "tests/store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using rt::PrefStore;
using store_test::fillLikeAFinishedGame;
using store_test::LogLines;
using store_test::readBytes;
using store_test::ScratchDir;
using store_test::writeBytes;

class DamageRecoveryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrefStore store(db, nullptr);
        written = fillLikeAFinishedGame(store);
    }

    /// Flips `mask` in byte `offset` of the closed store file.
    void flip(std::streamoff offset, unsigned char mask) {
        std::string bytes = readBytes(db);
        ASSERT_LT(offset, static_cast<std::streamoff>(bytes.size()));
        bytes[offset] = static_cast<char>(bytes[offset] ^ mask);
        writeBytes(db, bytes);
    }

    /// Opens the store, expects every value written in SetUp, and a write that lasts into the
    /// next run.
    void expectEverythingKeptAndWritable() {
        {
            PrefStore store(db, log.sink());
            EXPECT_TRUE(store.persistent()) << log.joined();
            for (const auto& [key, value] : written)
                EXPECT_EQ(store.getInt(key, -1), value) << key << "\n" << log.joined();
            EXPECT_TRUE(store.setInt("LevelLock", 30));
        }
        LogLines next;
        PrefStore reopened(db, next.sink());
        EXPECT_EQ(reopened.getInt("LevelLock", -1), 30);
        EXPECT_EQ(reopened.getInt("Level", -1), written.at("Level"));
        EXPECT_EQ(next.joined(), "");
    }

    bool movedAside() const {
        for (const auto& name : dir.entries())
            if (name.find(".damaged-") != std::string::npos) return true;
        return false;
    }

    ScratchDir dir;
    fs::path db = dir / "prefs.db";
    std::map<std::string, int> written;
    LogLines log;
};

struct HeaderCase {
    const char* name;
    std::streamoff offset;
    unsigned char mask;
};

class HeaderVersionTest : public DamageRecoveryTest,
                          public ::testing::WithParamInterface<HeaderCase> {};

// Bytes 18 and 19 are the write and read versions: 1 or 2 are the only ones SQLite uses.
TEST_P(HeaderVersionTest, OneFlippedBitIsDamageAndLosesNoValue) {
    flip(GetParam().offset, GetParam().mask);
    expectEverythingKeptAndWritable();
    EXPECT_TRUE(movedAside());
    ASSERT_EQ(log.lines.size(), 1u) << log.joined();
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("kept " + std::to_string(written.size()) + " values"),
              std::string::npos)
        << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderVersionTest,
                         ::testing::Values(HeaderCase{"WriteVersionMadeReadOnly", 18, 0x01},
                                           HeaderCase{"WriteVersionHighBit", 18, 0x80},
                                           HeaderCase{"ReadVersionUnreadable", 19, 0x04}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Where the prefs table and its key index begin, in bytes.
struct Layout {
    std::streamoff tablePage = 0;
    std::streamoff indexPage = 0;
    std::streamoff pageSize = 0;
};

Layout layoutOf(const fs::path& db) {
    Layout out;
    sqlite3* conn = nullptr;
    sqlite3_open(db.c_str(), &conn);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(conn,
                       "SELECT (SELECT rootpage FROM sqlite_schema WHERE type = 'table'), "
                       "(SELECT rootpage FROM sqlite_schema WHERE type = 'index'), "
                       "(SELECT page_size FROM pragma_page_size)",
                       -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW)
        out = {sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1),
               sqlite3_column_int(stmt, 2)};
    sqlite3_finalize(stmt);
    sqlite3_close(conn);
    return out;
}

/// Where the text `key` is written inside page `page` (counted from 1), or -1.
std::streamoff findInPage(const std::string& bytes, std::streamoff page, std::streamoff size,
                          const std::string& key) {
    const std::size_t at = bytes.substr((page - 1) * size, size).find(key);
    return at == std::string::npos ? -1 : (page - 1) * size + static_cast<std::streamoff>(at);
}

// The table and the key index each hold a copy of every key. A flipped bit in one copy passes
// quick_check, yet a write of that key then adds a second row, and the next run may read the
// old one: only integrity_check sees the disagreement.
TEST_F(DamageRecoveryTest, AKeyFlippedInTheIndexIsDamageAndLosesNoValue) {
    const Layout layout = layoutOf(db);
    ASSERT_GT(layout.indexPage, 0);
    const std::streamoff at =
        findInPage(readBytes(db), layout.indexPage, layout.pageSize, "LevelLock");
    ASSERT_GE(at, 0);
    flip(at + 8, 0x01);  // "LevelLocj"
    expectEverythingKeptAndWritable();
    EXPECT_TRUE(movedAside());
}

TEST_F(DamageRecoveryTest, AKeyFlippedInTheTableKeepsTheValueUnderTheIndexsKey) {
    const Layout layout = layoutOf(db);
    ASSERT_GT(layout.tablePage, 0);
    const std::streamoff at =
        findInPage(readBytes(db), layout.tablePage, layout.pageSize, "LevelLock");
    ASSERT_GE(at, 0);
    flip(at + 8, 0x01);
    expectEverythingKeptAndWritable();
    EXPECT_TRUE(movedAside());
}

TEST_F(DamageRecoveryTest, AWipedIndexLosesNoValue) {
    // Every row is still in the table; only the index page is garbage.
    const Layout layout = layoutOf(db);
    ASSERT_GT(layout.indexPage, 0);
    std::string bytes = readBytes(db);
    bytes.replace((layout.indexPage - 1) * layout.pageSize, layout.pageSize,
                  std::string(layout.pageSize, '\x55'));
    writeBytes(db, bytes);
    expectEverythingKeptAndWritable();
    EXPECT_TRUE(movedAside());
}

// With no room to write, the open fails half-way: that is not damage, and the file must be
// where it was when space comes back.
TEST_F(DamageRecoveryTest, ADiskWithNoRoomLeavesTheFileInPlace) {
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(2);
        LogLines childLog;
        PrefStore store(db, childLog.sink());
        const bool keptValues = store.getInt("Level", -1) == written.at("Level");
        const bool saidSo = childLog.joined().find("will not be kept") != std::string::npos;
        _exit(!store.persistent() && keptValues && saidSo && !store.setInt("Level", 2) ? 0 : 3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_FALSE(movedAside()) << ::testing::PrintToString(dir.entries());
    expectEverythingKeptAndWritable();
}

TEST(StoreLog, EveryMessageIsOneLine) {
    ScratchDir dir;
    const fs::path db = dir / "prefs.db";
    { PrefStore create(db, nullptr); }
    store_test::runSql(db, "INSERT INTO prefs VALUES ('two\nlines', 'not a number')");
    LogLines log;
    PrefStore store(db, log.sink());
    ASSERT_FALSE(log.lines.empty());
    for (const auto& line : log.lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

}  // namespace

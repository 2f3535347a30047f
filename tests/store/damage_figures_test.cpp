// Random damage of a filled store, as a worn disk or a bad sector leaves it: single flipped bits
// and zeroed 512-byte sectors. For each damaged file the store must never accept a file that
// SQLite's integrity_check rejects, never crash, and keep every value that a plain scan of the
// table can still read. DOORS_DAMAGE_ROUNDS sets the number of files of each kind (default 1000).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <random>

#include "platform/store/pref_store.h"
#include "tests/store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using rt::PrefStore;
using store_test::readBytes;
using store_test::ScratchDir;
using store_test::writeBytes;

constexpr int kSectorBytes = 512;

int roundCount() {
    const char* text = std::getenv("DOORS_DAMAGE_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 1000;
}

/// What SQLite itself can still tell about a damaged file, asked without changing it.
struct Reference {
    bool integrityOk = false;
    std::map<std::string, long long> scanned;  // what a forward table scan reads, last row wins
};

Reference inspect(const fs::path& db) {
    Reference out;
    sqlite3* conn = nullptr;
    const std::string uri = "file:" + db.string() + "?mode=ro&immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &conn, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(conn, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out.integrityOk =
                text && std::string(text) == "ok" && sqlite3_step(stmt) == SQLITE_DONE;
        }
        sqlite3_finalize(stmt);
        stmt = nullptr;
        if (sqlite3_prepare_v2(conn, "SELECT key, value FROM prefs NOT INDEXED", -1, &stmt,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                if (sqlite3_column_type(stmt, 0) == SQLITE_TEXT &&
                    sqlite3_column_type(stmt, 1) == SQLITE_INTEGER)
                    out.scanned[std::string(
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        sqlite3_column_bytes(stmt, 0))] = sqlite3_column_int64(stmt, 1);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(conn);
    return out;
}

struct Tally {
    int files = 0;
    int acceptedDespiteIntegrity = 0;
    int movedAside = 0;
    int valuesScanned = 0;
    int valuesLost = 0;
};

/// Opens one damaged copy in a fresh folder and counts what went wrong.
void openDamaged(const std::string& bytes, Tally& tally) {
    ScratchDir dir;
    const fs::path db = dir / "prefs.db";
    writeBytes(db, bytes);
    const Reference ref = inspect(db);
    PrefStore store(db, nullptr);
    bool moved = false;
    for (const auto& name : dir.entries()) moved = moved || name.find(".damaged-") != name.npos;
    ++tally.files;
    tally.movedAside += moved;
    tally.acceptedDespiteIntegrity += !moved && !ref.integrityOk && store.persistent();
    for (const auto& [key, value] : ref.scanned) {
        ++tally.valuesScanned;
        const long long kept = std::clamp<long long>(value, INT_MIN, INT_MAX);
        tally.valuesLost += !store.has(key) || store.getInt(key, 0) != kept;
    }
}

class DamageFigures : public ::testing::Test {
  protected:
    void SetUp() override {
        {
            PrefStore store(dir / "prefs.db", nullptr);
            store_test::fillLikeAFinishedGame(store);
        }
        original = readBytes(dir / "prefs.db");
        ASSERT_GE(original.size(), 2u * kSectorBytes);
    }

    void report(const char* what, const Tally& t) {
        std::printf(
            "%s: %d files, %d moved aside, %d accepted though integrity_check rejects "
            "them, %d of %d scannable values lost\n",
            what, t.files, t.movedAside, t.acceptedDespiteIntegrity, t.valuesLost, t.valuesScanned);
        EXPECT_EQ(t.acceptedDespiteIntegrity, 0);
        EXPECT_EQ(t.valuesLost, 0);
    }

    ScratchDir dir;
    std::string original;
    std::mt19937 random{std::random_device{}()};
};

TEST_F(DamageFigures, SingleBitFlips) {
    const unsigned seed = random();
    SCOPED_TRACE("seed " + std::to_string(seed));
    random.seed(seed);
    Tally tally;
    for (int i = 0; i < roundCount(); ++i) {
        std::string bytes = original;
        const std::size_t bit = random() % (bytes.size() * 8);
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
        openDamaged(bytes, tally);
    }
    report("bit flips", tally);
}

TEST_F(DamageFigures, ZeroedSectors) {
    const unsigned seed = random();
    SCOPED_TRACE("seed " + std::to_string(seed));
    random.seed(seed);
    Tally tally;
    const std::size_t sectors = original.size() / kSectorBytes;
    for (int i = 0; i < roundCount(); ++i) {
        std::string bytes = original;
        bytes.replace((random() % sectors) * kSectorBytes, kSectorBytes,
                      std::string(kSectorBytes, '\0'));
        openDamaged(bytes, tally);
    }
    report("zeroed sectors", tally);
}

}  // namespace

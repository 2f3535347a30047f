// When the data folder cannot be written, the game still runs: the store holds what it could
// read, keeps new values for the session, and says that they are not saved.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/store/pref_store.h"
#include "tests/store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using rt::PrefStore;
using store_test::LogLines;
using store_test::readBytes;
using store_test::ScratchDir;
using store_test::writeBytes;

constexpr uid_t kNobody = 65534;

/// What a child process saw of a store opened in the read-only folder.
struct Seen {
    bool persistent = true;
    int levelAtOpen = 0;
    bool setReturned = true;
    int levelAfterSet = 0;
    std::string log;
};

/// Opens the store at `db` in a child process that cannot write to its folder (root can write
/// anywhere, so a root test run drops to user nobody first), sets "Level" to 8 and reports.
Seen openInChildWithoutWriteAccess(const fs::path& db) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        LogLines log;
        std::ostringstream out;
        {
            PrefStore store(db, log.sink());
            out << store.persistent() << ' ' << store.getInt("Level", 1) << ' ';
            out << store.setInt("Level", 8) << ' ' << store.getInt("Level", 1) << '\n';
        }
        out << log.joined();
        const std::string text = out.str();
        const bool written = write(fds[1], text.data(), text.size()) == ssize_t(text.size());
        _exit(written ? 0 : 3);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

    Seen seen;
    std::istringstream in(text);
    in >> seen.persistent >> seen.levelAtOpen >> seen.setReturned >> seen.levelAfterSet;
    in.ignore(1);
    seen.log.assign(std::istreambuf_iterator<char>(in), {});
    return seen;
}

class ReadOnlyFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
        fs::create_directory(folder);
    }

    /// Makes the folder read-only for the child; the files in it stay writable by the child.
    void lockFolder() {
        if (geteuid() == 0) {
            for (const auto& entry : fs::directory_iterator(folder))
                ASSERT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
        }
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }

    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    ScratchDir dir;
    fs::path folder = dir / "data";
    fs::path db = folder / "prefs.db";
};

TEST_F(ReadOnlyFolderTest, NewStoreRunsFromMemoryAndSaysSo) {
    lockFolder();
    const Seen seen = openInChildWithoutWriteAccess(db);
    EXPECT_FALSE(seen.persistent);
    EXPECT_EQ(seen.levelAtOpen, 1);
    EXPECT_FALSE(seen.setReturned);
    EXPECT_EQ(seen.levelAfterSet, 8);
    EXPECT_NE(seen.log.find("will not be kept"), std::string::npos) << seen.log;
    EXPECT_TRUE(folderEntries().empty());
}

TEST_F(ReadOnlyFolderTest, ExistingStoreIsStillReadAndLeftUnchanged) {
    {
        PrefStore store(db, nullptr);
        ASSERT_TRUE(store.setInt("Level", 7));
    }
    const std::string before = readBytes(db);
    lockFolder();
    const Seen seen = openInChildWithoutWriteAccess(db);
    EXPECT_FALSE(seen.persistent);
    EXPECT_EQ(seen.levelAtOpen, 7);
    EXPECT_FALSE(seen.setReturned);
    EXPECT_EQ(seen.levelAfterSet, 8);
    EXPECT_NE(seen.log.find("will not be kept"), std::string::npos) << seen.log;
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"prefs.db"});
    EXPECT_EQ(readBytes(db), before);
}

TEST_F(ReadOnlyFolderTest, DamagedFileThatCannotBeMovedIsLeftInPlace) {
    writeBytes(db, std::string(4096, '#'));
    lockFolder();
    const Seen seen = openInChildWithoutWriteAccess(db);
    EXPECT_FALSE(seen.persistent);
    EXPECT_EQ(seen.levelAtOpen, 1);
    EXPECT_FALSE(seen.setReturned);
    EXPECT_NE(seen.log.find("could not be moved aside"), std::string::npos) << seen.log;
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"prefs.db"});
    EXPECT_EQ(readBytes(db), std::string(4096, '#'));
}

}  // namespace

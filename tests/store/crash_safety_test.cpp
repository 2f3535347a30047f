// A write that setInt reported as done must survive the process being killed at any moment,
// as a phone kills a game in the background. A helper process writes a stream of values and
// reports each returned write through a pipe; the test kills it with SIGKILL at a random moment
// and checks that the store opens cleanly and holds every reported value.
//
// 200 rounds by default; DOORS_SIGKILL_ROUNDS sets another count (scripts/soak runs 1,000).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "platform/store/pref_store.h"
#include "tests/store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using rt::PrefStore;
using store_test::LogLines;
using store_test::ScratchDir;

constexpr int kDefaultRounds = 200;
constexpr int kRoundsPerFile = 25;  // a new file now and then, so kills also hit its creation
constexpr int kValuesPerRound = 1'000'000;
constexpr const char* kKeys = "20";

/// The writer helper running as a child process, with the read end of its report pipe.
class Writer {
  public:
    Writer(const fs::path& db, int firstValue) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        const std::string dbArg = db.string();
        const std::string firstArg = std::to_string(firstValue);
        char* argv[] = {const_cast<char*>(STORE_WRITER_PATH), const_cast<char*>(dbArg.c_str()),
                        const_cast<char*>(firstArg.c_str()), const_cast<char*>(kKeys), nullptr};
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            execv(argv[0], argv);
            _exit(127);
        }
        close(fds[1]);
        reports_ = fds[0];
    }

    ~Writer() {
        if (pid_ > 0) kill(pid_, SIGKILL), waitpid(pid_, nullptr, 0);
        close(reports_);
    }

    /// Waits until the writer has reported at least one finished write.
    void awaitFirstReport() {
        while (received_.find('\n') == std::string::npos && readSome(10'000)) {
        }
    }

    /// Kills the writer and returns its wait status.
    int kill9() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    /// Every complete report line received, read to the end of the pipe (call after kill9).
    std::vector<std::pair<std::string, int>> reports() {
        while (readSome(10'000)) {
        }
        std::vector<std::pair<std::string, int>> out;
        std::istringstream lines(received_.substr(0, received_.rfind('\n') + 1));
        std::string key;
        for (int value; lines >> key >> value;) out.emplace_back(key, value);
        return out;
    }

  private:
    /// Reads what is available within `timeoutMs`; false at the end of the pipe or on timeout.
    bool readSome(int timeoutMs) {
        pollfd p{reports_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = read(reports_, buffer, sizeof buffer);
        if (n <= 0) return false;
        received_.append(buffer, n);
        return true;
    }

    pid_t pid_ = -1;
    int reports_ = -1;
    std::string received_;
};

int roundCount() {
    const char* text = std::getenv("DOORS_SIGKILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : kDefaultRounds;
}

/// Opening after a kill may say only that a kill during creation left an empty file.
bool onlyEmptyFileNotice(const LogLines& log) {
    return log.lines.empty() ||
           (log.lines.size() == 1 &&
            log.lines[0].find("is empty (made but never written)") != std::string::npos);
}

TEST(CrashSafety, EveryReportedWriteSurvivesSigkill) {
    const int rounds = roundCount();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 8000);

    ScratchDir dir;
    fs::path db;
    std::map<std::string, int> expected;  // highest reported value per key of the current file
    int roundsWithWrites = 0;
    std::size_t reportedWrites = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % kRoundsPerFile == 0) {
            db = dir / ("prefs" + std::to_string(round) + ".db");
            expected.clear();
        }
        Writer writer(db, round * kValuesPerRound);
        if (random() % 4 != 0) writer.awaitFirstReport();  // otherwise the kill may hit the open
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        const int status = writer.kill9();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own, status " << status;

        const auto reports = writer.reports();
        for (const auto& [key, value] : reports) expected[key] = value;
        roundsWithWrites += !reports.empty();
        reportedWrites += reports.size();

        LogLines log;
        PrefStore store(db, log.sink());
        ASSERT_TRUE(store.persistent()) << log.joined();
        ASSERT_TRUE(onlyEmptyFileNotice(log)) << log.joined();
        for (const auto& [key, value] : expected) {
            const int stored = store.getInt(key, -1);
            ASSERT_GE(stored, value) << key << " lost a write reported as done";
            ASSERT_LT(stored, (round + 1) * kValuesPerRound)
                << key << " holds a value never written";
        }
    }
    // The kills must have landed among writes most of the time, or the test proves little.
    EXPECT_GT(roundsWithWrites, rounds / 2);
    for (const auto& name : dir.entries())
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    std::printf("%d of %d rounds killed after writes, %zu reported writes checked\n",
                roundsWithWrites, rounds, reportedWrites);
}

}  // namespace

/*
 * Renames a database and its companion files as one group under a fresh time-stamped name.
 * moveAside() lists the companions that exist, then the main file, and renames them in that order.
 * If one rename fails, those already done are undone in reverse and the error of the failed one is
 * reported.
 */
#include "platform/store/move_aside.h"

#include <chrono>
#include <ctime>
#include <utility>
#include <vector>

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

/// A damaged-name base for which neither the main file nor any companion exists yet.
fs::path freeName(const fs::path& file) {
    const std::string base = ".damaged-" + utcStamp();
    // A second move within the same second gets "-1", the next "-2".
    for (int n = 0;; ++n) {
        const fs::path candidate = withSuffix(file, n == 0 ? base : base + "-" + std::to_string(n));
        std::error_code ignored;
        // symlink_status does not follow links, so a dangling link still counts as a taken name.
        bool taken = fs::exists(fs::symlink_status(candidate, ignored));
        for (const char* c : kCompanions)
            taken = taken || fs::exists(fs::symlink_status(withSuffix(candidate, c), ignored));
        if (!taken) return candidate;
    }
}

}  // namespace

fs::path moveAside(const fs::path& file, std::error_code& error) {
    error.clear();
    const fs::path target = freeName(file);
    // Companions go first: a new database must never pick up the old write-ahead log.
    std::vector<std::pair<fs::path, fs::path>> moves;
    for (const char* c : kCompanions) {
        std::error_code ignored;
        if (fs::exists(fs::symlink_status(withSuffix(file, c), ignored)))
            moves.emplace_back(withSuffix(file, c), withSuffix(target, c));
    }
    moves.emplace_back(file, target);

    for (std::size_t i = 0; i < moves.size(); ++i) {
        fs::rename(moves[i].first, moves[i].second, error);
        if (!error) continue;
        // j is lowered before use, so the failed move itself is skipped: with i = 2 this undoes
        // move 1, then move 0.
        for (std::size_t j = i; j-- > 0;) {
            std::error_code ignored;
            fs::rename(moves[j].second, moves[j].first, ignored);
        }
        return {};
    }
    return target;
}

}  // namespace rt

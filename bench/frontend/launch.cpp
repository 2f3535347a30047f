/*
 * Spawns a benchmarked program with its standard output on a pipe, and takes every time from one
 * steady clock reading made just before the spawn. Lines are parsed as they arrive, so a
 * first-frame time includes the program's own start-up. The process is reaped before its error
 * file is read back. A separate helper puts up a virtual X display for such runs.
 */
#include "bench/frontend/launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

Outcome launch(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               const fs::path& errFile) {
    // Every name in `env` is dropped from the inherited environment first, and only non-empty
    // values are added back, so A="" unsets A while A="1" replaces it without leaving two entries.
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        if (!env.count(kv.substr(0, kv.find('=')))) envs.push_back(kv);
    }
    for (auto& [k, v] : env)
        if (!v.empty()) envs.push_back(k + "=" + v);
    // The pointers go into the strings' own storage, so `envs` must be complete by now: a later
    // push_back could move the strings and leave `envp` dangling.
    std::vector<char*> envp, argv;
    for (auto& kv : envs) envp.push_back(kv.data());
    envp.push_back(nullptr);
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    Outcome out;
    const auto spawned = Clock::now();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so args[0] must be a usable path and `args` must not be
    // empty.
    const bool started =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go, or read would never report end of file after the child
    // exits.
    close(fds[1]);
    std::string pending;
    char buf[4096];
    for (;;) {
        if (!started) break;
        pollfd p{fds[0], POLLIN, 0};
        // The limit is 60 seconds of silence, not of total running time. A killed program is still
        // reaped below and reports 128 + 9 = 137.
        if (poll(&p, 1, 60000) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        const auto now = Clock::now();
        pending.append(buf, static_cast<size_t>(n));
        // One read may hold several lines or part of one; the unfinished tail stays in `pending`
        // for the next read.
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
            const std::string line = pending.substr(0, nl);
            if (line.rfind("first-frame", 0) == 0 && !out.firstFrameMs)
                out.firstFrameMs = std::chrono::duration<double, std::milli>(now - spawned).count();
            if (line.rfind("stats ", 0) == 0) {
                // "stats frames=120 ms=3.5" gives stats["frames"] = 120 and stats["ms"] = 3.5;
                // words without "=" are skipped.
                std::istringstream words(line.substr(6));
                for (std::string w; words >> w;)
                    if (auto eq = w.find('='); eq != std::string::npos)
                        out.stats[w.substr(0, eq)] = std::atof(w.c_str() + eq + 1);
            }
        }
    }
    close(fds[0]);
    if (started) {
        int status = 0;
        waitpid(pid, &status, 0);
        out.exitedMs = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
        out.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    out.errors = text.str();
    return out;
}

// Sorts its own copy. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5, and an empty list gives NAN.
double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

pid_t startXvfb(std::string& display) {
    std::string exe;
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (access((d + "/Xvfb").c_str(), X_OK) == 0) exe = d + "/Xvfb";
    if (exe.empty()) return 0;
    for (int n = 90; n < 100; ++n) {
        // An existing socket marks the display number as taken, by a running server or a leftover
        // file.
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
        display = std::string(":").append(std::to_string(n));
        std::vector<std::string> args{exe,         display, "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool ok =
            posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!ok) return 0;
        // Waits up to 100 × 50 ms = 5 seconds for the server's socket, so that clients can
        // connect; the pid is returned either way, and the caller has to end the process.
        for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
            usleep(50000);
        return pid;
    }
    return 0;
}

}  // namespace bench

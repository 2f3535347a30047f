/*
 * Runs a program as a child process and collects its exit code and output, optionally sending it a
 * signal after a delay. Output goes to temporary files, not pipes, so the child cannot block on a
 * full pipe while the parent sleeps or waits. The files are read and removed once the child has
 * ended.
 */
#include "tests/support/run_doors.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testsupport {

namespace {
// The prefixes passed in end with "=", so "DISPLAY=" does not match a longer variable name.
bool startsWithAny(const std::string& kv, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (kv.rfind(p, 0) == 0) return true;
    return false;
}

std::string readAndRemove(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    return text.str();
}

}  // namespace

DoorsRun runDoors(const std::string& exe, const std::vector<std::string>& args,
                  const std::string& videoDriver, StopSignal stop) {
    static int runs = 0;
    // The process id separates test programs running at once, and the counter separates runs
    // within one.
    const std::string run = std::to_string(getpid()) + "_" + std::to_string(++runs);
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("doors_err_" + run);
    const std::filesystem::path outFile =
        std::filesystem::temp_directory_path() / ("doors_out_" + run);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        if (!startsWithAny(
                kv, {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY="}))
            env.push_back(kv);
    }
    // With an empty videoDriver the variable stays unset, even if the parent had it.
    if (!videoDriver.empty()) env.push_back("SDL_VIDEODRIVER=" + videoDriver);
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    // Pointers are taken once env is complete, because a later push_back could move the strings.
    // env must outlive the spawn call.
    for (auto& kv : env) envp.push_back(kv.data());
    envp.push_back(nullptr);
    std::string program = exe;
    std::vector<std::string> copy = args;
    std::vector<char*> argv{program.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    DoorsRun r;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        if (stop.signal != 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(stop.afterSeconds));
            // A child that has already exited is not reaped until waitpid, so its pid cannot have
            // passed to another process.
            kill(pid, stop.signal);
            const auto sent = std::chrono::steady_clock::now();
            waitpid(pid, &status, 0);
            r.secondsAfterSignal =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        } else {
            waitpid(pid, &status, 0);
        }
        // Follows the shell convention for death by signal: SIGTERM, 15, gives 143.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.errors = readAndRemove(errFile);
    r.output = readAndRemove(outFile);
    return r;
}

}  // namespace testsupport

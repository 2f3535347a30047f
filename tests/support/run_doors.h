#pragma once
// Runs the `doors` executable (or another of the game's tools) as a child process, the way a
// person starts it from a shell.

#include <string>
#include <vector>

namespace testsupport {

struct DoorsRun {
    int code = -1;                  // exit code, or 128 + signal
    std::string errors;             // what it wrote to stderr
    std::string output;             // what it wrote to stdout
    double secondsAfterSignal = 0;  // how long it ran on after the signal of a StopSignal
};

/// A signal sent to the child once it has run for `afterSeconds` (none when `signal` is 0).
struct StopSignal {
    int signal = 0;
    double afterSeconds = 0;
};

/// Runs `exe` with `args`, silent audio, SDL's video driver set to `videoDriver` (empty: unset)
/// and no display variables, so a test never reaches a real screen.
DoorsRun runDoors(const std::string& exe, const std::vector<std::string>& args,
                  const std::string& videoDriver = "offscreen", StopSignal stop = {});

}  // namespace testsupport

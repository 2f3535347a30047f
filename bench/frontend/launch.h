#pragma once
// Running the programs the frontend benchmark compares, and timing them from outside.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Outcome {
    int code = -1;
    std::optional<double> firstFrameMs;  // from the spawn to the "first-frame" line's arrival
    double exitedMs = 0;                 // from the spawn to the process's end
    std::map<std::string, double> stats;
    std::string errors;
};

/// Runs a program with extra environment settings (an empty value unsets), timing the
/// "first-frame" line and the end, and reading the "stats" line of its output. Its standard
/// error goes to `errFile` (and into the outcome).
Outcome launch(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               const std::filesystem::path& errFile);

double median(std::vector<double> v);

/// Starts Xvfb on a free display; its pid, or 0 when there is no Xvfb.
pid_t startXvfb(std::string& display);

}  // namespace bench

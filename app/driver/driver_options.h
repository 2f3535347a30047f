#pragma once
// The command line of doors-driver:
//   doors-driver [--content DIR] [--data DIR] [--lang en|vi] [--step SECONDS]
//                [--ads ready|none|fail] [FILE ...]  (and --help, --version)
// Options also read as --name=value. Commands come from the FILEs in order, or from standard
// input when there are none. --lang takes the languages the content has texts for.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/command_options.h"
#include "platform/services/local_ad_service.h"

namespace app {

struct DriverOptions {
    std::filesystem::path content;  // default: the project's content folder
    std::filesystem::path data;     // empty: a temporary folder removed at exit
    std::string language = "en";
    float step = 1.0f / 60;
    rt::LocalAdConfig ads = adConfig("ready");
    std::vector<std::filesystem::path> files;
    CommandRequest request = CommandRequest::Run;

    /// The house-ad settings of a --ads mode: ready (loads at once, shows complete at once),
    /// none (nothing ever loads) or fail (every load fails). Ready for an unknown mode.
    static rt::LocalAdConfig adConfig(const std::string& mode);
};

extern const char* const kDriverUsage;

/// The options of `argv`, or the reason they are wrong.
std::variant<DriverOptions, std::string> parseDriverOptions(const std::vector<std::string>& args);

}  // namespace app

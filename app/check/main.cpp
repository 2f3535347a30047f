// doors-check [CONTENT_DIR]: checks every scene, template and text record of a content folder
// (default: the project's content/) and prints each problem on its own line. Exit code 0 when
// there is none, 1 otherwise, 2 when the command line is wrong.

#include <iostream>

#include "app/check/content_check.h"
#include "app/cli/command_options.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

constexpr const char* kUsage = "usage: doors-check [CONTENT_DIR] [--help] [--version]";

}  // namespace

int main(int argc, char** argv) {
    std::string root = DOORS_SOURCE_DIR "/content";
    bool rootGiven = false;
    const auto read = app::readCommandLine(std::vector<std::string>(argv + 1, argv + argc), {},
                                           [&](const std::string& folder) {
                                               if (rootGiven) return "one content folder only";
                                               rootGiven = true;
                                               root = folder;
                                               return "";
                                           });
    if (auto exit = app::answerCommandLine("doors-check", kUsage, read)) return *exit;
    rt::Registry registry;
    game::registerClasses(registry);
    app::CheckReport report = app::checkContent(root, registry);
    for (const std::string& line : report.problems) std::cout << line << '\n';
    std::cerr << "doors-check: " << report.scenes << " scenes, " << report.templates
              << " templates, " << report.records << " records, " << report.problems.size()
              << " problems\n";
    return report.problems.empty() ? 0 : 1;
}

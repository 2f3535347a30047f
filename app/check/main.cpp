// doors-check [--pending FILE] [--font FILE] [CONTENT_DIR]: checks every scene, template and text
// record of a content folder (default: the installed content beside the
// executable, else the source tree's content/), then the layout rules of the
// rooms, scenes and house ads, and prints each problem on its own line. Exit code 0 when there is
// none, 1 otherwise, 2 when the command line is wrong. --pending names a file of room numbers (one
// a line) whose layout is not finished yet: their layout problems are counted but not printed and
// do not fail the check.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/check/content_check.h"
#include "app/check/layout_check.h"
#include "app/check/text_fit.h"
#include "app/cli/command_options.h"
#include "app/host/install_layout.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

constexpr const char* kUsage =
    "usage: doors-check [--pending FILE] [--font FILE] [CONTENT_DIR] [--help] [--version]";

}  // namespace

int main(int argc, char** argv) {
    std::string root = app::defaultContentFolder().string(), pending, font;
    bool rootGiven = false;
    const auto read = app::readCommandLine(
        std::vector<std::string>(argv + 1, argv + argc),
        {{"--pending", true, app::storeIn(pending)}, {"--font", true, app::storeIn(font)}},
        [&](const std::string& folder) {
            if (rootGiven) return "one content folder only";
            rootGiven = true;
            root = folder;
            return "";
        });
    if (auto exit = app::answerCommandLine("doors-check", kUsage, read)) return *exit;
    // Texts are measured with the content's own font, else the game's (fixture content has none).
    if (font.empty())
        font =
            (std::filesystem::exists(app::fontIn(root)) ? app::fontIn(root)
                                                        : app::fontIn(app::defaultContentFolder()))
                .string();
    rt::Registry registry;
    game::registerClasses(registry);
    app::CheckReport report = app::checkContent(root, registry);
    std::vector<std::string> problems = std::move(report.problems);

    std::vector<int> waiting;
    if (!pending.empty()) waiting = app::readRoomList(pending, problems);
    app::TextFit fit(font);
    int held = 0;
    for (const app::LayoutFinding& f : app::checkLayout(root, registry, fit)) {
        if (std::find(waiting.begin(), waiting.end(), f.room) != waiting.end())
            ++held;
        else
            problems.push_back(f.line);
    }
    for (const std::string& line : problems) std::cout << line << '\n';
    std::cerr << "doors-check: " << report.scenes << " scenes, " << report.templates
              << " templates, " << report.records << " records, " << problems.size() << " problems";
    if (!pending.empty())
        std::cerr << " (and " << held << " layout problems in the " << waiting.size()
                  << " rooms still pending)";
    std::cerr << '\n';
    return problems.empty() ? 0 : 1;
}

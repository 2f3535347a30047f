// doors-check [CONTENT_DIR]: checks every scene, template and text record of a content folder
// (default: the installed content beside the executable, else the source tree's content/) and
// prints each problem on its own line. Exit code 0 when there is none, 1 otherwise.

#include <filesystem>
#include <iostream>

#include "app/check/content_check.h"
#include "app/host/install_layout.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: doors-check [CONTENT_DIR]\n";
        return 2;
    }
    rt::Registry registry;
    game::registerClasses(registry);
    const std::filesystem::path root = argc == 2 ? argv[1] : app::defaultContentFolder();
    app::CheckReport report = app::checkContent(root, registry);
    for (const std::string& line : report.problems) std::cout << line << '\n';
    std::cerr << "doors-check: " << report.scenes << " scenes, " << report.templates
              << " templates, " << report.records << " records, " << report.problems.size()
              << " problems\n";
    return report.problems.empty() ? 0 : 1;
}

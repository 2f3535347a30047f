// Fuzz target: one content file, checked by the content checker and brought alive for a few
// frames. The input is a scene when it has no "root" and a template (placed by a small scene)
// when it has one; the rest of the content folder is the real one, so the file may place real
// templates and name real sprites.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/check/content_check.h"
#include "app/host/host.h"
#include "app/host/temp_folder.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A content folder whose top-level entries link to the real content, except the scenes (and
/// the fuzzed template's folder), which are real folders the checker walks.
void linkRealContent(const fs::path& root) {
    for (const auto& entry : fs::directory_iterator(DOORS_SOURCE_DIR "/content"))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::TempFolder content("doors-fuzz-content-");
    linkRealContent(content.path());
    if (text.find("\"root\"") == std::string::npos) {
        writeFile(content.path() / "scenes/Menu.json", text);
    } else {
        writeFile(content.path() / "Fuzz/Room.json", text);
        writeFile(content.path() / "scenes/Menu.json",
                  R"({"nodes": [{"name": "Canvas", "children": [{"template": "Fuzz/Room"}]}]})");
    }

    static const rt::Registry registry = [] {
        rt::Registry r;
        game::registerClasses(r);
        return r;
    }();
    app::checkContent(content.path(), registry);

    app::HostOptions options;
    options.content = content.path();
    app::Host host(std::move(options));
    if (host.start()) host.runFor(0.1);
    return 0;
}

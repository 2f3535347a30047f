// Fuzz target: a level override file, read as the game reads it at launch (lv1_1.txt in the data
// folder), then room 1 built from the record and played for a few frames.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/host/host.h"
#include "app/host/temp_folder.h"
#include "platform/store/pref_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::TempFolder dataFolder("doors-fuzz-record-");
    std::ofstream(dataFolder.path() / "lv1_1.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    app::HostOptions options;
    options.content = DOORS_SOURCE_DIR "/content";
    options.data = dataFolder.path();
    app::Host host(std::move(options));
    if (!host.start()) return 0;
    host.prefs().setInt("Level", 1);
    if (host.engine().loadScene("Play")) host.runFor(0.1);
    return 0;
}

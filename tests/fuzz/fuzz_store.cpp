// Fuzz target: the preference store opened on an arbitrary file, with an optional write-ahead
// log. The input is the database's bytes, optionally followed by the marker "\n--wal--\n" and the
// log's bytes. Opening must never crash, a write must then work or fail cleanly, and a second
// open must see what was committed.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/pref_store.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWalMarker = "\n--wal--\n";

/// One folder for the whole run (on a RAM disk when there is one), emptied before each input.
const fs::path& folder() {
    static const fs::path path = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path made = base / ("doors-fuzz-store-" + std::to_string(getpid()));
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder(), ignored);
        });
        return made;
    }();
    return path;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::error_code ignored;
    fs::remove_all(folder(), ignored);
    fs::create_directories(folder());
    const fs::path db = folder() / "prefs.db";
    const std::size_t marker = input.find(kWalMarker);
    writeFile(db, input.substr(0, marker));
    if (marker != std::string_view::npos)
        writeFile(db.native() + "-wal", input.substr(marker + kWalMarker.size()));

    bool saved = false;
    {
        rt::PrefStore store(db, [](const std::string& line) {
            if (line.find_first_of("\r\n") != std::string::npos) std::abort();  // one line each
        });
        store.getInt("Level", 1);
        saved = store.setInt("Level", 7);
        if (store.getInt("Level", 1) != 7) std::abort();
    }
    rt::PrefStore reopened(db, nullptr);
    if (saved && reopened.getInt("Level", 1) != 7) std::abort();  // a committed write was lost
    return 0;
}

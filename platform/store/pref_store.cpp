/*
 * Loads the stored integers into memory once, then answers reads from there and writes each change
 * through to the database. open() first tries to open the file for writing; when an existing file
 * is unavailable, a read-only attempt decides whether it is damaged or just unusable for now.
 * replaceDamaged() salvages a damaged file and starts a new one. file_ is set only at the end of a
 * successful opening, so a null file_ is the one sign that the store runs from memory.
 */
#include "platform/store/pref_store.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/store/move_aside.h"
#include "platform/store/prefs_file.h"
#include "platform/store/salvage.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Problem = PrefsFile::Problem;

constexpr const char* kMemoryOnly = "settings changed in this run will not be kept";

bool fileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

PrefStore::PrefStore(std::string path, LogSink log) : path_(std::move(path)), log_(std::move(log)) {
    open();
}

// Defined here because destroying file_ needs the complete PrefsFile, which the header only
// declares.
PrefStore::~PrefStore() = default;

void PrefStore::open() {
    std::error_code folderError;  // a folder that cannot be made shows up as a failed open below
    const fs::path path(path_);
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), folderError);
    std::error_code sizeError;
    if (fileExists(path_) && fs::file_size(path_, sizeError) == 0 && !sizeError)
        log(path_ + " is empty (made but never written); starting a new store in it");

    PrefsFile::Opened opened = PrefsFile::openForWriting(path_);
    // A file that cannot be written may still be readable, for example in a read-only folder, so
    // its values are worth a second attempt. A missing file has none to read.
    if (opened.problem == Problem::Unavailable && fileExists(path_)) {
        PrefsFile::Opened readOnly = PrefsFile::openForReading(path_);
        if (readOnly.problem == Problem::None) {
            load(readOnly.rows);
            log("cannot write " + path_ + " (" + opened.reason +
                "); values read from it: " + std::to_string(values_.size()) + "; " + kMemoryOnly);
            return;
        }
        if (readOnly.problem == Problem::Unavailable) {
            log("cannot open " + path_ + " (" + opened.reason + "; read-only: " + readOnly.reason +
                "); left it in place for the next start, starting empty; " + kMemoryOnly);
            return;
        }
        // The read-only attempt found a problem other than being unavailable, so its result
        // replaces the first one and is judged by the checks below.
        opened = std::move(readOnly);
    }
    if (opened.problem == Problem::Damaged) {
        replaceDamaged(opened.reason);
        return;
    }
    if (opened.problem != Problem::None) {
        log("cannot open or create " + path_ + " (" + opened.reason + "); " + kMemoryOnly);
        return;
    }
    load(opened.rows);
    file_ = std::move(opened.file);
}

void PrefStore::replaceDamaged(const std::string& reason) {
    // Salvage has to read the file before moveAside() renames it, because path_ is then used for a
    // new store.
    load(salvageRows(path_));
    const std::string kept = "kept " + std::to_string(values_.size()) + " values read from it";
    std::error_code moveError;
    const fs::path movedTo = moveAside(path_, moveError);
    // Opening path_ for writing now would reach the damaged file still lying there, so the store
    // stays in memory.
    if (movedTo.empty()) {
        log(path_ + " is damaged (" + reason + ") and could not be moved aside (" +
            moveError.message() + "); left it in place, " + kept + ", " + kMemoryOnly);
        return;
    }
    PrefsFile::Opened fresh = PrefsFile::openForWriting(path_);
    std::string error = fresh.problem == Problem::None ? "" : fresh.reason;
    if (error.empty()) {
        // The salvaged values must be in the new file before file_ takes it over. If writeAll()
        // fails, file_ stays null and values_ still holds them for this run.
        std::vector<std::pair<std::string, int>> rows(values_.begin(), values_.end());
        error = fresh.file->writeAll(rows);
    }
    if (!error.empty()) {
        log(path_ + " is damaged (" + reason + "); moved it to " + movedTo.string() + ", " + kept +
            ", but cannot write a new store (" + error + "); " + kMemoryOnly);
        return;
    }
    file_ = std::move(fresh.file);
    log(path_ + " is damaged (" + reason + "); moved it to " + movedTo.string() +
        " and started a new store, " + kept);
}

void PrefStore::load(const std::vector<StoredPref>& rows) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    for (const StoredPref& row : rows) {
        if (!row.value) {
            log("key '" + row.key + "' in " + path_ + " does not hold an integer; ignored it");
            continue;
        }
        const std::int64_t stored = *row.value;
        // Clamped in 64 bits before the narrowing cast: a stored 3000000000 becomes 2147483647
        // instead of wrapping, and the comparison below notices the change.
        const int value = static_cast<int>(stored < lowest    ? lowest
                                           : stored > highest ? highest
                                                              : stored);
        if (value != stored)
            log("key '" + row.key + "' holds " + std::to_string(stored) +
                ", outside the 32-bit range; using " + std::to_string(value));
        // If a key comes twice, the later row wins.
        values_[row.key] = value;
    }
}

void PrefStore::log(const std::string& line) const {
    if (!log_) return;
    // SQLite's messages (and keys read from a damaged file) may hold line breaks; one log line
    // per event keeps the log readable and parseable.
    std::string flat = "prefs: " + line;
    for (char& c : flat)
        if (c == '\n' || c == '\r') c = ' ';
    log_(flat);
}

int PrefStore::getInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

bool PrefStore::has(const std::string& key) const {
    return values_.contains(key);
}

bool PrefStore::setInt(const std::string& key, int value) {
    values_.insert_or_assign(key, value);
    if (!file_) return false;
    const std::string error = file_->write(key, value);
    if (error.empty()) return true;
    // file_ stays open after a failed write, so the next setInt() tries the disk again, but this
    // value is not retried unless it is set again.
    log("could not save '" + key + "' = " + std::to_string(value) + " (" + error + ")");
    return false;
}

}  // namespace rt

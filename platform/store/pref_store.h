#pragma once
// Everything the game remembers between runs: 32-bit integers under text keys, kept in an SQLite
// file and mirrored in memory.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class PrefsFile;
struct StoredPref;

/// Persistent integer settings. Reads come from memory; a write is on disk when setInt returns
/// true. Keys are compared byte for byte (case included).
///
/// Opening never fails. A damaged file (corrupt, not a database, a header that forbids writing,
/// an index that disagrees with its table) is renamed to `<path>.damaged-<time>` and reported;
/// every value that can still be read from it is carried into the new store. When the file
/// cannot be used right now (read-only folder, file in use, full disk, I/O error), it stays where
/// it is and the store works for this run only: it holds the values it could read, keeps new
/// values in memory, and setInt returns false.
class PrefStore {
  public:
    using LogSink = std::function<void(const std::string&)>;

    /// Opens or creates the database at `path` (creating missing parent folders); every problem
    /// found on the way is reported through `log`. `path` is the file path's own string, so the
    /// many files that include this header need no <filesystem>.
    PrefStore(std::string path, LogSink log);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// The value stored under `key`, or `defaultValue` when the key was never written.
    int getInt(const std::string& key, int defaultValue) const;

    bool has(const std::string& key) const;

    /// Stores `value` under `key`. Later reads see it in every case; returns true only when it
    /// has been committed to disk.
    bool setInt(const std::string& key, int value);

    /// False when the store runs from memory only and nothing written in this run is kept.
    bool persistent() const { return file_ != nullptr; }

  private:
    void open();
    /// Salvages what `path_` still holds, moves it aside and starts a new file with those values.
    void replaceDamaged(const std::string& reason);
    void load(const std::vector<StoredPref>& rows);
    void log(const std::string& line) const;

    std::string path_;
    LogSink log_;
    std::unique_ptr<PrefsFile> file_;
    std::unordered_map<std::string, int> values_;
};

}  // namespace rt

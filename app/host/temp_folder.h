#pragma once
// A fresh, empty folder under the system's temporary directory, removed with everything in it
// when the object goes away. The driver and the tests use one as a throw-away data folder.

#include <filesystem>

namespace app {

class TempFolder {
  public:
    /// Creates the folder ("<tmp>/<prefix>XXXXXX"); throws std::filesystem::filesystem_error
    /// when none can be made.
    explicit TempFolder(const char* prefix = "doors-");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace app

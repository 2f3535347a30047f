/*
 * Ties a uniquely named temporary directory to an object's lifetime, creating it in the
 * constructor and deleting it in the destructor.
 */
#include "app/host/temp_folder.h"

#include <stdlib.h>
#include <cerrno>
#include <string>
#include <system_error>

namespace app {

TempFolder::TempFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    // mkdtemp overwrites the six X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("cannot create a temporary folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;  // a folder that is already gone is what we wanted
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace app

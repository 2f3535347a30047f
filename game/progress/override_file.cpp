#include "game/progress/override_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

namespace {

/// Closes the descriptor on every return.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

std::optional<std::string> readOverrideBytes(const std::string& path, std::string& why) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked on the open
    // descriptor, so the file cannot be swapped between the check and the read.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || fstat(file.fd, &info) != 0) {
        why = "cannot be opened";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "is not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxOverrideBytes) {
        why = "is larger than " + std::to_string(kMaxOverrideBytes) + " bytes";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(file.fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            why = "cannot be read";
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxOverrideBytes) {  // it grew while being read
            why = "is larger than " + std::to_string(kMaxOverrideBytes) + " bytes";
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace game

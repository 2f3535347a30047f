#include "platform/store/read_only_uri.h"

namespace rt {

std::string readOnlyUri(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path.native()) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    // An empty log (left by an open that failed half-way, e.g. on a full disk) holds nothing to
    // read, so the file alone is the whole database.
    std::error_code ignored;
    const auto logSize = std::filesystem::file_size(path.native() + "-wal", ignored);
    const bool hasFrames = !ignored && logSize > 0;
    return uri + (hasFrames ? "?mode=ro" : "?mode=ro&immutable=1");
}

}  // namespace rt

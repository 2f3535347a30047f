#pragma once
// Reading a level override file from the writable data folder. Anything can be put there under
// the right name, so only a regular file of a record's size is read: a FIFO would block the start
// for ever, and a link to /dev/zero would be read without end.

#include <cstddef>
#include <optional>
#include <string>

namespace game {

/// Far above any real record (a few hundred bytes).
inline constexpr std::size_t kMaxOverrideBytes = 64 * 1024;

/// The bytes of the regular file at `path` when it holds at most kMaxOverrideBytes; otherwise
/// nothing, with `why` saying what was refused ("is not a regular file", "is larger than ...").
std::optional<std::string> readOverrideBytes(const std::string& path, std::string& why);

}  // namespace game

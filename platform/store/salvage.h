#pragma once
// Reading what can still be read from a damaged preference file before it is moved aside, so
// that damage which left the values readable never sends the player back to room 1.

#include <filesystem>
#include <vector>

#include "platform/store/prefs_file.h"

namespace rt {

/// Every row of the prefs table that a plain scan of the table reaches (from both ends, so one
/// bad page hides only its own rows) and that holds a text key and an integer value. Where the
/// key index names a row by another key than the table does, the row is returned under both
/// keys: a flipped bit in either copy of a key then loses nothing. A file whose header stops
/// SQLite from reading it is read from a copy with the header's version bytes set right.
/// Rows come in the table's order, so a later duplicate of a key wins when they are loaded.
std::vector<StoredPref> salvageRows(const std::filesystem::path& path);

}  // namespace rt

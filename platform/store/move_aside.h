#pragma once
// Keeps a damaged database for inspection instead of deleting it.

#include <filesystem>
#include <string>
#include <system_error>

namespace rt {

/// Renames `file` and its SQLite companions (-wal, -shm, -journal) to
/// `<file>.damaged-<UTC time>[-n]` in the same folder. Returns the new name of the main file, or
/// an empty path with `error` set; on failure every file is left (or put back) where it was.
std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace rt

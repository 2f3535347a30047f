#pragma once
// How the store opens a database file without changing it.

#include <filesystem>
#include <string>

namespace rt {

/// A URI that opens `path` read-only. Without a write-ahead log holding frames next to it the
/// file is opened as immutable, which needs no lock or shared-memory file and so works in a
/// read-only folder and on a full disk.
std::string readOnlyUri(const std::filesystem::path& path);

}  // namespace rt

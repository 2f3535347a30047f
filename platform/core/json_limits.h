#pragma once
// Limits on JSON read from files, checked before anything walks the tree: nlohmann's parser is
// iterative, but copying, printing and building nodes from a document recurse once per level, so
// a file nested thousands deep would exhaust the stack. Numbers too large for a float would make
// every float read of them undefined.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

/// How deep content files (scenes, templates, text resources) may nest arrays and objects.
inline constexpr int kContentDepthLimit = 256;

/// The deepest nesting of arrays and objects in `text`, counted on the raw text (brackets inside
/// strings skipped) without recursion, so it is safe on any input.
int jsonNestingDepth(std::string_view text);

/// Replaces every number that a float cannot hold (beyond ±3.4e38) with 0 and returns where each
/// was, as JSON pointers ("/nodes/0/pos/1"). Walks without recursion.
std::vector<std::string> zeroNumbersBeyondFloat(nlohmann::json& doc);

}  // namespace rt

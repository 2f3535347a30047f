#pragma once
// Reading values of a level record the way the game reads them: every value through its text.
// A JSON number 3 and a JSON string "3" read the same; a missing value reads as no text.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The value's literal text: a string as it stands, a number, true or false as written; no
/// text for a missing value (null) and the compact JSON of an array or object.
std::string recordText(const nlohmann::json& value);

/// `text` as a decimal integer (optional sign, blanks around it allowed), or nothing when it
/// is not one or does not fit in 32 bits.
std::optional<int> parseDecimal(const std::string& text);

}  // namespace game

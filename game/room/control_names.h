#pragma once
// Reading the numbers that control and object names carry: "Num3" is wheel 3, "screws2" screw
// 2, "5" element 5 or ball 5. A number is plain decimal digits with no sign and no leading zero,
// so a name either addresses exactly one entry or none.

#include <optional>
#include <string_view>

namespace game {

/// The number in `name` after `prefix` when the name is exactly `prefix` followed by a decimal
/// number from `first` to `last` ("Num3" with "Num", 1, 4 gives 3); nothing otherwise.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix, int first, int last);

}  // namespace game

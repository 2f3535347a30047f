#pragma once
// The QA driver's JSON view of a node and of field values.
//
// A node is written as {"name", "tag", "active", "path", "pos", "world", "scale", "rotation",
// then per part: "text", "fontSize", "textColor" (label); "sprite", "color", "fill" (picture);
// "int", "animatorOn" (animator); "interactable", "buttonOn" (button); "page" (paged view);
// and "children" (their names)}. Keys of a part the node lacks are left out. "active" is
// whether the node is on show (it and all its parents active); "pos" and "scale" are local,
// "world" is in world units (canvas / 192); "sprite" is null for a picture without one.

#include <nlohmann/json.hpp>

namespace rt {
class Node;
}

namespace app {

nlohmann::json nodeJson(const rt::Node& node);

/// A 32-bit float as the JSON number it reads as (0.1f is written 0.1, not 0.100000001490116).
nlohmann::json floatJson(float value);

/// The same for every number in a JSON value that holds exactly a 32-bit float (field values
/// read through the registry come as doubles widened from floats); other numbers stay as they are.
nlohmann::json tidyNumbers(nlohmann::json value);

}  // namespace app

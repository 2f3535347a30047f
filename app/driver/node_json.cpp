/*
 * Turns a node and its optional parts into one JSON object, sending each float through floatJson
 * so that it prints in its short form. vec and color do this for grouped components, and
 * tidyNumbers does it for values that are already JSON.
 */
#include "app/driver/node_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/node.h"

namespace app {

using nlohmann::json;

json floatJson(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return static_cast<double>(value);
    // The text has no terminating zero, so it is copied into a string first. Parsing it as a
    // double gives the double nearest 0.1 for 0.1f, not the widened float.
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

json tidyNumbers(json value) {
    if (value.is_number_float()) {
        double d = value.get<double>();
        float f = static_cast<float>(d);
        // Only a double that survives the trip through float is shortened. A plain 0.1 does not
        // survive it, so a second pass leaves tidied numbers alone.
        return static_cast<double>(f) == d ? floatJson(f) : value;
    }
    // Looping over an object visits its values, so keys stay untouched.
    if (value.is_array() || value.is_object())
        for (auto& element : value) element = tidyNumbers(std::move(element));
    return value;
}

namespace {

json vec(std::initializer_list<float> parts) {
    json out = json::array();
    for (float p : parts) out.push_back(floatJson(p));
    return out;
}

json color(const rt::Color& c) {
    return vec({c.r, c.g, c.b, c.a});
}

}  // namespace

json nodeJson(const rt::Node& n) {
    json j = json::object();
    j["name"] = n.name;
    j["tag"] = n.tag;
    j["active"] = n.activeInHierarchy();
    j["path"] = n.path();
    j["pos"] = vec({n.localPosition.x, n.localPosition.y, n.localPosition.z});
    rt::Vec3 world = n.worldPosition();
    j["world"] = vec({world.x, world.y});
    j["scale"] = vec({n.localScale.x, n.localScale.y, n.localScale.z});
    j["rotation"] = floatJson(n.rotation);
    if (n.label) {
        j["text"] = n.label->text;
        j["fontSize"] = floatJson(n.label->fontSize);
        j["textColor"] = color(n.label->color);
    }
    if (n.image) {
        j["sprite"] = n.image->sprite.empty() ? json(nullptr) : json(n.image->sprite.name);
        j["color"] = color(n.image->color);
        j["fill"] = floatJson(n.image->fill);
    }
    if (n.animator) {
        j["int"] = n.animator->getInteger("int");
        j["animatorOn"] = n.animator->enabled;
    }
    if (n.button) {
        j["interactable"] = n.button->interactable;
        j["buttonOn"] = n.button->enabled;
    }
    if (n.pages) j["page"] = n.pages->page;
    json children = json::array();
    for (auto& c : n.children()) children.push_back(c->name);
    j["children"] = std::move(children);
    return j;
}

}  // namespace app

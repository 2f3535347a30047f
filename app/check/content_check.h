#pragma once
// The content checker: loads every scene (content/scenes/*.json) and every template (every
// other .json file with a "root") and reports, one line each as "file: node PATH: message":
// - every problem the content loader finds (malformed JSON, unknown keys, classes, fields and
//   handlers, wrong types, broken references);
// - every problem a class's own content check finds on a placed behaviour;
// - texts that are invalid UTF-8 or not precomposed (labels, text fields of behaviours and the
//   texts inside text records; see text_check.h).
// - the pictures, clips and label lengths of every node (asset_check.h), the fields every room
//   must have wired (wired_fields.h) and the level records (record_check.h);
// - with each unknown class, field, handler, template, picture or clip, the nearest known name.
// Any other .json file is a text record (Level/lv1_N.json, settings): it must be a JSON object.

#include <filesystem>
#include <string>
#include <vector>

namespace rt {
class Registry;
}

namespace app {

struct CheckReport {
    std::vector<std::string> problems;  // in the order found, files in path order
    int scenes = 0;
    int templates = 0;
    int records = 0;  // files that parsed as JSON and are neither scenes nor templates
};

/// Checks the content folder `root` against the classes of `registry`.
CheckReport checkContent(const std::filesystem::path& root, const rt::Registry& registry);

}  // namespace app

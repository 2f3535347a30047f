/*
 * Looks up the class's required fields in a table and reads each from the behaviour through its
 * registered field info, reporting the ones that come out null or as an empty array. A class
 * without an entry in the table passes at once.
 */
#include "app/check/wired_fields.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace app {

namespace {

// forWhat ends the message, after "must be wired: ".
struct Required {
    const char* field;
    const char* forWhat;
};

const std::map<std::string, std::vector<Required>>& requiredFields() {
    static const std::map<std::string, std::vector<Required>> table{
        {"MapLevel", {{"panelAnswer", "the answer panel that the room's answer button opens"}}},
    };
    return table;
}

}  // namespace

void checkWiredFields(const rt::ClassInfo& info, const rt::Behaviour& behaviour,
                      const std::function<void(const std::string&)>& report) {
    const auto found = requiredFields().find(info.name);
    if (found == requiredFields().end()) return;
    // Any node reads as true: only an unwired field reads as null (or an empty list).
    const rt::NodeWriter present = [](const rt::Node&) { return nlohmann::json(true); };
    for (const Required& r : found->second) {
        const rt::FieldInfo* f = info.field(r.field);
        // A field the class does not register is passed over without a report.
        if (!f) continue;
        const nlohmann::json value = f->read(behaviour, present);
        if (value.is_null() || (value.is_array() && value.empty()))
            report(info.name + "." + r.field + " must be wired: " + r.forWhat);
    }
}

}  // namespace app

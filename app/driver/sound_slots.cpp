/*
 * Maps played clip names to slot numbers: soundManagerClips reads the list from the live
 * controller, and soundSlots searches it for each name.
 */
#include "app/driver/sound_slots.h"

#include "app/driver/node_path.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace app {

using nlohmann::json;

json soundManagerClips(const rt::Engine& engine) {
    const rt::ClassInfo* info = engine.registry().find("SoundManager");
    const rt::FieldInfo* field = info ? info->field("audioClips") : nullptr;
    // Each look-up needs the one before, so a missing class, field or live object ends in the
    // empty array below.
    const rt::Behaviour* manager = field ? liveBehaviour(engine, "SoundManager") : nullptr;
    if (!manager) return json::array();
    json clips = field->read(*manager, [](const rt::Node&) { return json(nullptr); });
    return clips.is_array() ? clips : json::array();
}

json soundSlots(const std::vector<std::string>& playedClips, const json& clipList) {
    json out = json::array();
    for (const std::string& clip : playedClips) {
        json entry = clip;
        // Slots that hold no text are skipped but still counted: in [null, "a"], "a" is slot 1.
        for (size_t slot = 0; slot < clipList.size(); ++slot)
            if (clipList[slot].is_string() && clipList[slot].get<std::string>() == clip) {
                entry = slot;
                break;
            }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace app

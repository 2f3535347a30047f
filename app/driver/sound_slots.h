#pragma once
// The QA driver's `sounds`: which sound slots the game played.
//
// The game plays every effect by slot: clip k of the `audioClips` list of its SoundManager, once
// on that controller's source. The mixer only sees clip names, so the driver maps each recorded
// one-shot back to its slot through the live SoundManager's clip list, read with the registry's
// field reader (the driver needs none of the game's headers). A clip that stands at several
// slots maps to the first; a one-shot whose clip is not in the list (or played while no
// SoundManager lives) is listed by its clip name, as a JSON text, so nothing played goes unseen.
// Muted plays count: the game played them, the mixer only kept them silent.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class Engine;
}

namespace app {

/// The clip list of the live SoundManager (its field "audioClips"), or an empty list when there
/// is no such controller or field.
nlohmann::json soundManagerClips(const rt::Engine& engine);

/// Each played clip as its slot number in `clipList`, or as its name when the list lacks it.
nlohmann::json soundSlots(const std::vector<std::string>& playedClips,
                          const nlohmann::json& clipList);

}  // namespace app

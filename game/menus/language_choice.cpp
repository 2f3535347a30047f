/*
 * Maps the stored choice to an entry of the content's language list and back. The stored number is
 * the list position plus one, which leaves 0 free to mean that nothing was chosen.
 */
#include "game/menus/language_choice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/progress/contants.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

void applyStoredLanguage(rt::Engine& engine) {
    const std::vector<std::string>& languages = engine.content().texts().languages();
    const int stored = engine.prefs().getInt(Contants::language, 0);
    // With three languages 1 to 3 are accepted; 4 or -1 falls through to the log line and the
    // device's language.
    if (stored >= 1 && stored <= static_cast<int>(languages.size())) {
        engine.setLanguage(languages[stored - 1]);
        return;
    }
    if (stored != 0)
        engine.log("Language: stored choice " + std::to_string(stored) +
                   " names no language; following the device");
    engine.setLanguage(engine.services().locale().language());
}

void switchToNextLanguage(rt::Engine& engine) {
    const std::vector<std::string>& languages = engine.content().texts().languages();
    // Also keeps the modulo below from dividing by zero.
    if (languages.empty()) return;
    auto current = std::find(languages.begin(), languages.end(), engine.language());
    // From the last of three, (2 + 1) % 3 gives 0, stored as 1. A current language outside the
    // list leads to the first.
    const size_t next =
        current == languages.end() ? 0 : (current - languages.begin() + 1) % languages.size();
    engine.prefs().setInt(Contants::language, static_cast<int>(next) + 1);
    engine.setLanguage(languages[next]);
}

}  // namespace game

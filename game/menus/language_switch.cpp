/*
 * Binds the handler name "next" to a press that plays sound 0, then leaves choosing, storing and
 * applying to switchToNextLanguage.
 */
#include "game/menus/language_switch.h"

#include "game/menus/language_choice.h"
#include "game/menus/sound_manager.h"
#include "platform/core/class_builder.h"

namespace game {

void LanguageSwitch::describe(rt::ClassBuilder<LanguageSwitch>& c) {
    c.handler("next", &LanguageSwitch::next);
}

void LanguageSwitch::next() {
    SoundManager::play(engine(), 0);
    switchToNextLanguage(engine());
}

}  // namespace game

#pragma once
// The player's language choice. Until the player picks one the game shows the device's language;
// the language control then steps through the content's language list (texts/languages.json) and
// the choice is stored under Contants::language, so it holds after a restart.

namespace rt {
class Engine;
}

namespace game {

/// Shows the stored choice, or the device's language when none is stored. A stored value that
/// names no language of the list is logged and ignored.
void applyStoredLanguage(rt::Engine& engine);
/// Switches to the language after the current one in the list (the first after the last), at
/// once, and stores the choice.
void switchToNextLanguage(rt::Engine& engine);

}  // namespace game

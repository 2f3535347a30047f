#pragma once
// QuitPrompt: the small panel that asks before the game is left from the main menu (template
// "Desktop/QuitPrompt", placed by a frontend that has a way to quit, such as the desktop's
// Escape). Its handler serves its two controls by name: "Quit" marks the prompt answered, and
// the frontend that placed it then ends the game; "Cancel" takes the prompt away.

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

class QuitPrompt : public rt::Behaviour {
  public:
    static constexpr const char* kTemplate = "Desktop/QuitPrompt";

    /// True once the player has pressed "Quit".
    bool quitChosen = false;

    /// The handler of both controls; plays the press sound, then acts on the pressed name.
    void btnQuit();

    static void describe(rt::ClassBuilder<QuitPrompt>& c);
};

}  // namespace game

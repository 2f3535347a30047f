/*
 * Turns a press on the panel into either a flag for others to read or the removal of the panel's
 * own node.
 */
#include "game/menus/quit_prompt.h"

#include "game/menus/sound_manager.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"

namespace game {

void QuitPrompt::describe(rt::ClassBuilder<QuitPrompt>& c) {
    c.field("quitChosen", &QuitPrompt::quitChosen).handler("btnQuit", &QuitPrompt::btnQuit);
}

void QuitPrompt::btnQuit() {
    SoundManager::play(engine(), 0);
    const rt::Node* pressed = engine().pressedLast();
    // Without a pressed node the sound has played, but the prompt stays unanswered.
    if (!pressed) return;
    if (pressed->name == "Quit")
        quitChosen = true;
    else if (pressed->name == "Cancel")
        engine().destroy(node());
}

}  // namespace game

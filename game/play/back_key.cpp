/*
 * Turns a back press into a press on one control the player can reach, trying groups of names in
 * order of preference and using onShow() to pass over hidden or covered buttons.
 */
#include "game/play/back_key.h"

#include <array>
#include <string>
#include <vector>

#include "game/play/game_manager.h"
#include "platform/core/engine.h"

namespace game {

bool onShow(const rt::Engine& engine, const rt::Node& control) {
    if (!engine.canPress(control)) return false;
    if (control.image && control.image->color.a <= 0) return false;
    return engine.buttonAt(control.canvasPosition().xy()) == &control;
}

bool backKey(rt::Engine& engine) {
    if (GameManager* play = GameManager::instanceGame.get(); play && play->sceneChanging())
        return false;
    // In order of preference; within one group the top-most (drawn last) control wins.
    static const std::array<std::vector<std::string>, 4> groups{{
        {"resume", "Cancel", "CancelSkip", "Close", "CloseRate"},
        {"back"},
        {"home"},
        {"Pause"},
    }};
    const std::vector<rt::Node*> buttons = engine.pressableButtons();
    // The groups form the outer loop, so a "Cancel" anywhere in the list beats a "Pause" drawn
    // above it. The first match ends the search, whatever press() returns.
    for (const auto& names : groups)
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
            for (const std::string& name : names)
                if ((*it)->name == name && onShow(engine, **it)) return engine.press(**it);
    return false;
}

}  // namespace game

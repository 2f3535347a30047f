#include "app/desktop/desktop_back.h"

#include "game/menus/quit_prompt.h"
#include "game/play/back_key.h"
#include "platform/core/engine.h"

namespace app {

void DesktopBack::press() {
    if (game::backKey(engine_) || prompt_ || engine_.sceneName() != "Menu") return;
    // A root of the menu scene, drawn over the whole menu and removed with it.
    prompt_ = engine_.instantiateTemplate(game::QuitPrompt::kTemplate, nullptr);
}

bool DesktopBack::quitChosen() const {
    const game::QuitPrompt* prompt = prompt_ ? prompt_->get<game::QuitPrompt>() : nullptr;
    return prompt && prompt->quitChosen;
}

}  // namespace app

#pragma once
// Escape on the desktop: the game's own back key (game/play/back_key.h), and on the main menu,
// where that does nothing, the quit prompt (game/menus/quit_prompt.h) over the menu; Escape on
// the prompt closes it again, as its "Cancel" does.

#include "platform/core/observer.h"

namespace rt {
class Engine;
class Node;
}  // namespace rt

namespace app {

class DesktopBack {
  public:
    explicit DesktopBack(rt::Engine& engine) : engine_(engine) {}

    /// The player pressed Escape.
    void press();
    /// True once the player has chosen "Quit" on the prompt: the game ends.
    bool quitChosen() const;

  private:
    rt::Engine& engine_;
    rt::Ref<rt::Node> prompt_;  // the prompt on show; it goes with the menu scene
};

}  // namespace app

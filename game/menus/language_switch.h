#pragma once
// LanguageSwitch: the language control of the main menu and of the pause panel. A press plays
// the press sound and switches every text on screen to the next language at once.

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

class LanguageSwitch : public rt::Behaviour {
  public:
    void next();

    static void describe(rt::ClassBuilder<LanguageSwitch>& c);
};

}  // namespace game

#pragma once
// Menu: the main menu's controller (scene "Menu"). When it comes alive it lifts a pause the play
// scene may have left, shows the banner once room 3 is unlocked and sets the sound and music
// switches from the stored settings. Its one handler, btnMenu, serves every control of the
// screen by name: "Play" (to the room select after a short animation), the decorative "ani3" and
// "ani4", and the switches "Sound" and "Music".

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/part_ref.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace game {

class Menu : public rt::Behaviour {
  public:
    std::vector<rt::SpriteRef> spriteSound;   // [0] sound on, [1] muted
    std::vector<rt::SpriteRef> spriteMusic;   // [0] music on, [1] muted
    rt::PartRef<rt::ButtonControl> btnSound;  // its node's picture shows the switch state
    rt::PartRef<rt::ButtonControl> btnMusic;
    int countSound = 0;  // copy of the stored "Sound": 0 on, 1 muted
    int countMusic = 0;  // copy of the stored "Music": 0 on, 1 muted

    void awake() override;

    /// The handler of every control of the menu; acts on the pressed control's name.
    void btnMenu();
    /// Applies countMusic / countSound (0 on, 1 muted) to the switch picture and the source;
    /// any other value changes nothing.
    void changeVolumeMusic();
    void changeVolumeSound();

    static void describe(rt::ClassBuilder<Menu>& c);

  private:
    /// Door sound, then the room select one second later.
    rt::TimedSequence showPlay();
    /// Sets `job`'s animator "int" to `i` after `time` seconds.
    rt::TimedSequence closeAnimatorani(rt::Ref<rt::Node> job, int i, float time);

    void flipSwitch(int& count, const std::string& key, void (Menu::*apply)());
    void log(const std::string& line) const;
};

}  // namespace game

// The play scene's music and sound switches: each count (0 on, 1 muted) picks its switch
// picture and mutes or unmutes its source; any other value changes nothing.
#include <string>

#include "game/menus/music_manager.h"
#include "game/menus/sound_manager.h"
#include "game/menus/switch_picture.h"
#include "game/play/game_manager.h"

namespace game {

void GameManager::changeVolumeMusic() {
    if (countMusic != 0 && countMusic != 1) return;
    if (!showSwitch(btnMusic, spriteMusic, countMusic))
        log("the music switch or its picture " + std::to_string(countMusic) + " is missing");
    MusicManager::setMuted(countMusic == 1);
}

void GameManager::changeVolumeSound() {
    if (countSound != 0 && countSound != 1) return;
    if (!showSwitch(btnSound, spriteSound, countSound))
        log("the sound switch or its picture " + std::to_string(countSound) + " is missing");
    SoundManager::setMuted(countSound == 1);
}

}  // namespace game

/*
 * Runs the main menu from one press handler and two switch values. The values are loaded from the
 * preferences when the menu comes alive; after that a press flips the member, stores it and
 * applies it to picture and source, in that order. Effects that need a delay run as sequences, so
 * the handler itself returns at once.
 */
#include "game/menus/menu.h"

#include <functional>
#include <string>

#include "game/ads/ads_manager.h"
#include "game/chrome/refusal.h"
#include "game/menus/music_manager.h"
#include "game/menus/sound_manager.h"
#include "game/menus/switch_picture.h"
#include "game/progress/contants.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

namespace {

// Accepts a null node or one without an animator, so callers need not check what was pressed.
void setInt(rt::Node* node, int value) {
    if (node && node->animator) node->animator->setInteger("int", value);
}

}  // namespace

void Menu::describe(rt::ClassBuilder<Menu>& c) {
    c.field("spriteSound", &Menu::spriteSound)
        .field("spriteMusic", &Menu::spriteMusic)
        .field("btnSound", &Menu::btnSound)
        .field("btnMusic", &Menu::btnMusic)
        .field("countSound", &Menu::countSound)
        .field("countMusic", &Menu::countMusic)
        .handler("btnMenu", &Menu::btnMenu)
        .check([](const Menu& m, const std::function<void(std::string)>& report) {
            if (m.spriteSound.size() != 2) report("spriteSound needs two pictures: on, muted");
            if (m.spriteMusic.size() != 2) report("spriteMusic needs two pictures: on, muted");
            if (!m.btnSound.node() || !m.btnSound.node()->image)
                report("btnSound must be wired to a button with a picture");
            if (!m.btnMusic.node() || !m.btnMusic.node()->image)
                report("btnMusic must be wired to a button with a picture");
        });
}

void Menu::awake() {
    // Only a full stop is lifted; any other time scale is kept.
    if (engine().timeScale == 0) engine().timeScale = 1;
    AdsManager::showBannerWhenUnlocked(engine());
    // Both values must be loaded before the two calls below, which read the members and not the
    // preferences.
    countMusic = engine().prefs().getInt(Contants::music, 0);
    countSound = engine().prefs().getInt(Contants::sound, 0);
    changeVolumeMusic();
    changeVolumeSound();
}

void Menu::btnMenu() {
    SoundManager::play(engine(), 0);
    // Can be null; the empty name then matches no branch, and the press only makes its sound.
    rt::Node* pressed = engine().pressedLast();
    const std::string name = pressed ? pressed->name : std::string();
    if (name == "Play") {
        setInt(pressed, 2);
        startSequence(showPlay());
    } else if (name == "ani3" || name == "ani4") {
        // The animator gets 1 now and goes back to 0 half a second later.
        setInt(pressed, 1);
        SoundManager::play(engine(), 7);
        startSequence(closeAnimatorani(pressed, 0, 0.5f));
    } else if (name == "Sound") {
        flipSwitch(countSound, Contants::sound, &Menu::changeVolumeSound);
    } else if (name == "Music") {
        flipSwitch(countMusic, Contants::music, &Menu::changeVolumeMusic);
    }
}

// `count` refers to the very member that `apply` reads, so it has to be changed before `apply` is
// called.
void Menu::flipSwitch(int& count, const std::string& key, void (Menu::*apply)()) {
    // Without this check a stored 5 would become 1 and mute the source.
    if (count != 0 && count != 1) {  // a value from outside the game: the switch rests
        log(switchOutOfRange(key, count));
        startSequence(shakeRefused(engine().pressedLast()));
        return;
    }
    count = count == 1 ? 0 : 1;
    // A failed write is only logged; the new state is still applied below.
    if (!engine().prefs().setInt(key, count))
        log("\"" + key + "\" could not be written to disk; it holds until the game ends");
    (this->*apply)();
}

void Menu::changeVolumeMusic() {
    if (countMusic != 0 && countMusic != 1) return;
    // A missing switch or picture does not stop the muting below.
    if (!showSwitch(btnMusic, spriteMusic, countMusic))
        log("the music switch or its picture " + std::to_string(countMusic) + " is missing");
    MusicManager::setMuted(countMusic == 1);
}

void Menu::changeVolumeSound() {
    if (countSound != 0 && countSound != 1) return;
    if (!showSwitch(btnSound, spriteSound, countSound))
        log("the sound switch or its picture " + std::to_string(countSound) + " is missing");
    SoundManager::setMuted(countSound == 1);
}

rt::TimedSequence Menu::showPlay() {
    SoundManager::play(engine(), 1);
    co_await rt::seconds(1);
    engine().loadScene("Select");
}

// `job` is a Ref and not a plain pointer because the node may go away during the wait; get() then
// gives null, which setInt ignores.
rt::TimedSequence Menu::closeAnimatorani(rt::Ref<rt::Node> job, int i, float time) {
    co_await rt::seconds(time);
    setInt(job.get(), i);
}

void Menu::log(const std::string& line) const {
    engine().services().log().write("Menu: " + line);
}

}  // namespace game

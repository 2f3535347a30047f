/*
 * Keeps a single music source alive across scene loads and passes mute requests to it through a
 * static reference.
 */
#include "game/menus/music_manager.h"

#include "platform/core/audio.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"

namespace game {

rt::Ref<MusicManager> MusicManager::instance;

void MusicManager::describe(rt::ClassBuilder<MusicManager>& c) {
    c.field("source", &MusicManager::source);
}

void MusicManager::awake() {
    if (instance) {
        // A duplicate returns before it touches instance, so the kept reference stays valid.
        engine().destroyImmediate(node());
        return;
    }
    instance = this;
    engine().markPersistent(node());
}

void MusicManager::setMuted(bool muted) {
    if (instance) rt::setMute(instance->source, muted);
}

}  // namespace game

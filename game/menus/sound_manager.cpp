/*
 * Plays effect clips by slot number through static calls that forward to one persistent instance,
 * so callers need no reference to it.
 */
#include "game/menus/sound_manager.h"

#include "platform/core/audio.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace game {

rt::Ref<SoundManager> SoundManager::instance;

void SoundManager::describe(rt::ClassBuilder<SoundManager>& c) {
    c.field("audioClips", &SoundManager::audioClips).field("source", &SoundManager::source);
}

void SoundManager::awake() {
    // The first instance keeps its clips and source; a duplicate must not replace them.
    if (instance) {
        engine().destroyImmediate(node());
        return;
    }
    instance = this;
    engine().markPersistent(node());
}

void SoundManager::play(rt::Engine& engine, int slot) {
    SoundManager* self = instance.get();
    // The engine comes from the caller because with no instance there is no behaviour to ask for
    // its log.
    if (!self) {
        engine.services().log().write("SoundManager: no sound controller, slot " +
                                      std::to_string(slot) + " not played");
        return;
    }
    // With 15 clips, slots 0 to 14 pass. Negative slots must be stopped before the cast to size_t
    // below, which would turn -1 into a huge index.
    if (slot < 0 || slot >= static_cast<int>(self->audioClips.size())) {
        engine.services().log().write("SoundManager: no clip in slot " + std::to_string(slot) +
                                      " (" + std::to_string(self->audioClips.size()) +
                                      " clips), nothing played");
        return;
    }
    rt::playOneShot(self->source, self->audioClips[static_cast<size_t>(slot)]);
}

void SoundManager::setMuted(bool muted) {
    if (instance) rt::setMute(instance->source, muted);
}

}  // namespace game

/*
 * Limits how long a node stays: one mode waits in a timed sequence and destroys it, the other adds
 * up frame times and deactivates it.
 */
#include "game/objects/destroy_game_obj.h"

#include "game/progress/contants.h"
#include "platform/core/audio.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/store/pref_store.h"

namespace game {

namespace {

constexpr double kLifetime = 0.5;  // seconds, both modes

}  // namespace

void DestroyGameObj::describe(rt::ClassBuilder<DestroyGameObj>& c) {
    c.field("count", &DestroyGameObj::count);
}

void DestroyGameObj::awake() {
    // A missing setting reads 0, which leaves the source audible; any other value mutes it.
    if (node().audio) rt::setMute(node(), engine().prefs().getInt(Contants::sound, 0) != 0);
    if (count == 0) startSequence(destroy());
}

void DestroyGameObj::update(float dt) {
    if (count != 1) return;
    time += dt;
    if (time > kLifetime) {
        node().setActive(false);
        // Without this reset the next showing would end on its first update.
        time = 0;
    }
}

rt::TimedSequence DestroyGameObj::destroy() {
    co_await rt::seconds(kLifetime);
    engine().destroy(node());
}

}  // namespace game

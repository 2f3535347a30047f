/*
 * Bundles callbacks that pass pause and sound events on to the engine and mixer, which are
 * captured by reference and must outlive the result.
 */
#include "app/host/game_lifecycle.h"

#include "game/play/back_key.h"
#include "platform/sdl/sdl_audio.h"

namespace app {

rt::sdl::AppLifecycle::Actions gameLifecycle(rt::Engine& engine, rt::sdl::SdlAudio& audio,
                                             bool pauseWhenUnfocused) {
    return {
        .pauseGame = [&engine] { game::pauseRoom(engine); },
        .holdSound = [&audio](bool held) { audio.hold(held); },
        .pauseWhenUnfocused = pauseWhenUnfocused,
    };
}

}  // namespace app

#pragma once
// The game's answers to the system's lifecycle events (platform/sdl/app_lifecycle.h): the room
// pauses as its pause control would, and the mixer holds every sound. Each front end adds what
// only it has: the desktop drops textures on low memory and ends its loop when the system
// terminates; the page also stops its sound output while it is hidden.

#include "platform/sdl/app_lifecycle.h"

namespace rt {
class Engine;
namespace sdl {
class SdlAudio;
}
}  // namespace rt

namespace app {

rt::sdl::AppLifecycle::Actions gameLifecycle(rt::Engine& engine, rt::sdl::SdlAudio& audio,
                                             bool pauseWhenUnfocused);

}  // namespace app

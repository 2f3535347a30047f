#pragma once
// The game's answers to the system's lifecycle events (platform/sdl/app_lifecycle.h): the room
// pauses as its pause control would, and the mixer holds every sound. The frontend adds what
// only it has (dropping textures on low memory, ending the loop when the system terminates).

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

#pragma once
// SdlRuntime: SDL and its image and font libraries, started for as long as the object lives.
// The video part is what fails without a display; its error says so plainly.

#include <string>

namespace rt::sdl {

class SdlRuntime {
  public:
    /// Starts SDL's events and video (on SDL's offscreen driver when `offscreen`), SDL_image
    /// (PNG and SVG) and SDL_ttf. Check ok() before using anything else of SDL.
    explicit SdlRuntime(bool offscreen = false);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool ok() const { return error_.empty(); }
    /// Why SDL could not start, empty when it did.
    const std::string& error() const { return error_; }
    /// The video driver in use ("x11", "wayland", "offscreen").
    std::string videoDriver() const;

  private:
    std::string error_;
    bool video_ = false, ttf_ = false;
};

}  // namespace rt::sdl

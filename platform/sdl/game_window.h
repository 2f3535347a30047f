#pragma once
// GameWindow: the game's window and the renderer it draws with (renderer_choice.h says which).
// A portrait window, resizable, high-density aware; F11 toggles full screen on the desktop.
// A GPU renderer presents with vsync, so the display paces the frames (frame_pacer.h).
// Offscreen (SDL's offscreen driver) it is never shown and always uses the software renderer:
// screenshots and tests read its pixels back.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/renderer_choice.h"

namespace rt::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool offscreen = false;  // hidden, software renderer
    RendererWish renderer = RendererWish::Auto;
    std::string title = "Forty-Two Doors";
};

class GameWindow {
  public:
    /// Opens the window; null with `error` set when it cannot (no display, no renderer).
    static std::unique_ptr<GameWindow> open(const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// The renderer's name and why it was chosen, for the log ("software (OpenGL is llvmpipe)").
    const std::string& rendererNote() const { return note_; }
    bool software() const { return software_; }
    /// Whether presents wait for the display's refresh (a GPU renderer made with vsync).
    bool vsync() const { return vsync_; }
    /// The refresh rate of the display the window is on; 60 when the display does not say.
    double refreshRate() const;
    /// Whether what is drawn can be seen: false while the window is minimised or hidden (an
    /// offscreen window counts as seen, its pixels are read back).
    bool showing() const;

    /// The canvas's place in the window as it is now.
    Letterbox letterbox() const;
    void toggleFullscreen();
    void present() { SDL_RenderPresent(renderer_); }
    /// The pixels drawn so far (before present), in ARGB8888; null on failure.
    SDL_Surface* readPixels() const;
    /// Writes the pixels drawn so far as a PNG; false (and `error`) on failure.
    bool savePng(const std::filesystem::path& file, std::string& error) const;

  private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string note_;
    bool software_ = false;
    bool vsync_ = false;
    bool offscreen_ = false;
};

}  // namespace rt::sdl

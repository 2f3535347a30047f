/*
 * Creates an SDL window with a renderer, falling back to software drawing where a GPU is absent or
 * unusable, and reads the drawn pixels back for PNG files. open settles the renderer in stages,
 * since each needs what came before: the options and the device check, the window, an OpenGL probe
 * in it, then the renderer. The destructor releases whatever open had made, also when it gives up
 * halfway.
 */
#include "platform/sdl/game_window.h"

#include "platform/sdl/png_writer.h"

namespace rt::sdl {

namespace {

/// The OpenGL renderer string of a context made on `window` (which must have been made with
/// SDL_WINDOW_OPENGL), or empty when there is no OpenGL.
std::string openGlRenderer(SDL_Window* window) {
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    // The name belongs to the context, so it is copied before the context is deleted.
    std::string out = name ? reinterpret_cast<const char*>(name) : "";
    SDL_GL_DeleteContext(gl);
    return out;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowOptions& o, std::string& error) {
    // The constructor is private, out of make_unique's reach. From here on an early return
    // destroys w, and with it the window already made.
    std::unique_ptr<GameWindow> w(new GameWindow());

    // Decide before the window exists: probing OpenGL needs an OpenGL window, and costs a context.
    bool software = o.offscreen || o.renderer == RendererWish::Software;
    bool probe = false;
    // Only an Auto wish is probed; any other wish but Software goes straight to the accelerated
    // renderer, and still falls back if that fails.
    if (!software && o.renderer == RendererWish::Auto) {
        if (!hasGpuDevice()) {
            software = true;
            w->note_ = "software (no GPU device: OpenGL here would run on the processor)";
        } else {
            probe = true;
        }
    }
    if (software && w->note_.empty())
        w->note_ = o.offscreen ? "software (offscreen)" : "software (asked for)";

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (probe) flags |= SDL_WINDOW_OPENGL;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width, o.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    if (probe) {
        std::string gl = openGlRenderer(w->window_);
        if (gl.empty() || isCpuRasteriser(gl)) {
            software = true;
            w->note_ = "software (OpenGL is " + (gl.empty() ? std::string("missing") : gl) + ")";
        }
    }

    if (software) {
        // Keeps SDL from showing the software renderer's window surface through a GPU texture. SDL
        // reads the hint when it sets that surface up, so it comes before the renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
        if (!w->renderer_) {  // a GPU that turned out unusable: fall back
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
            software = true;
            w->note_ = "software (no accelerated renderer)";
        }
    }
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->software_ = software;
    w->offscreen_ = o.offscreen;
    if (!software) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(w->renderer_, &info);
        w->note_ = std::string(info.name) + " (GPU)";
    }
    return w;
}

GameWindow::~GameWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Letterbox GameWindow::letterbox() const {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    return Letterbox(ow, oh, ww, wh);
}

bool GameWindow::showing() const {
    // An offscreen window carries SDL_WINDOW_HIDDEN from its creation, so it must be let through
    // before the flags are tested.
    return offscreen_ ||
           !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void GameWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The caller owns the surface and must free it, as savePng does. Its size is the renderer's output
// in pixels, not the window's in points.
SDL_Surface* GameWindow::readPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) !=
        0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool GameWindow::savePng(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* s = readPixels();
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = writePng(s, file, error);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace rt::sdl

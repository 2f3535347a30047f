/*
 * Holds unchanging items in a render target of the output's size and copies it out instead of
 * drawing them again. Items are added between beginDrawing() and endDrawing(), which records how
 * many are now shown. While that count is above zero new drawing goes on top of the old; forget()
 * and drop() reset it, so the next beginDrawing() starts from black.
 */
#include "platform/sdl/still_layer.h"

#include <utility>

namespace rt::sdl {

StillLayer::StillLayer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window && SDL_GetRendererInfo(renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) && SDL_RenderTargetSupported(renderer))
        window_ = window;
}

StillLayer::~StillLayer() {
    drop();
}

void StillLayer::drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    forget();
}

bool StillLayer::beginDrawing(const Letterbox& box) {
    if (!available()) return false;
    const int w = box.outputWidth(), h = box.outputHeight();
    const Uint32 format = SDL_GetWindowPixelFormat(window_);
    // drop() also zeroes items_, so the new texture is cleared below before use.
    if (texture_ && (w != w_ || h != h_ || format != format_)) drop();
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) return false;
        w_ = w;
        h_ = h;
        format_ = format;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
    if (items_ == 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    box_ = box;
    return true;
}

void StillLayer::endDrawing(std::size_t items, std::vector<std::size_t> lifted) {
    SDL_SetRenderTarget(renderer_, nullptr);
    items_ = items;
    lifted_ = std::move(lifted);
}

void StillLayer::copyToOutput() {
    // A clip left from earlier drawing would let only part of the layer through.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace rt::sdl

#pragma once
// StillLayer: the still part of the picture, the draw list's items that were drawn exactly the
// same in the last frames, kept drawn in a texture of the output's size. A frame that changes
// only a few items (a pulsing control over a still room) copies the texture and draws those,
// instead of blending every panel and picture again. Which items it shows: layer_plan.h.
//
// Only on the software renderer, where every blended pixel costs processor time; a GPU blends a
// whole frame for less than the copy would cost. The texture has the window's own pixel format
// (made again should that change), so drawing into it gives the same pixels as drawing into the
// window.

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/letterbox.h"

namespace rt::sdl {

class StillLayer {
  public:
    explicit StillLayer(SDL_Renderer* renderer);
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    /// Whether this renderer keeps a layer at all.
    bool available() const { return window_ != nullptr; }
    /// The layer shows the items before this one (0 when it shows nothing)...
    std::size_t items() const { return items_; }
    /// ...but these, drawn over it in every frame (in order).
    const std::vector<std::size_t>& lifted() const { return lifted_; }
    /// Whether what it shows was drawn for this letterbox.
    bool drawnFor(const Letterbox& box) const { return items_ > 0 && box == box_; }

    /// Makes the layer the renderer's target, to draw more items onto it; an empty layer is
    /// cleared to black first. False (and the window still the target) when it cannot be.
    bool beginDrawing(const Letterbox& box);
    /// The window is the target again; the layer now shows the items before `items` but the
    /// `lifted` ones.
    void endDrawing(std::size_t items, std::vector<std::size_t> lifted);
    /// Copies the layer over the whole output, as it is.
    void copyToOutput();
    /// The layer shows nothing (its texture is kept for the next one).
    void forget() {
        items_ = 0;
        lifted_.clear();
    }
    /// Lets the texture go (lost with the renderer's, or to save memory).
    void drop();

  private:
    SDL_Renderer* renderer_;
    SDL_Window* window_ = nullptr;  // null when the renderer keeps no layer
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    Letterbox box_;
    std::size_t items_ = 0;
    std::vector<std::size_t> lifted_;
};

}  // namespace rt::sdl

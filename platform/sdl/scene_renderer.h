#pragma once
// SceneRenderer: draws a DrawList into an SDL renderer, letterboxed. Pictures and texts are
// rasterised at the pixel size they are drawn at and kept as textures (sized_textures.h), so a
// still frame only copies textures. Tints and opacity are the textures' colour and alpha
// modulation. Horizontal and vertical fills cut the picture's source rectangle; radial fills and
// turned plain rectangles are drawn as triangles.
//
// Everything is clipped to the canvas, so content off the canvas never shows in the bars. A text
// the font cannot fully draw, or one not in precomposed form, is logged once.
//
// A frame that changes only a few items draws the still ones from a layer kept drawn in a
// texture (still_layer.h, layer_plan.h).
//
// The pictures a frame shows for the first time (the first frame, a new scene) are rasterised
// side by side on a few threads when the first of them is drawn, rather than one after the
// other.

#include <SDL.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/kept_draw_list.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sized_textures.h"
#include "platform/sdl/sprite_files.h"
#include "platform/sdl/still_layer.h"
#include "platform/sdl/text_raster.h"

namespace rt::sdl {

class SceneRenderer {
  public:
    using LogFn = std::function<void(const std::string&)>;
    SceneRenderer(SDL_Renderer* renderer, SpriteFiles& sprites, TextRaster& text, LogFn log);

    /// Clears the output and draws the list; the caller presents.
    void draw(const DrawList& list, const Letterbox& box);
    /// Whether a picture is drawn from a stand-in texture that will be replaced by a sharper one.
    bool settling() const { return sprites_.settling() || texts_.settling(); }
    /// Drops every texture (after the renderer lost them, or to save memory).
    void dropTextures();
    /// Draws the next frame whole (the still layer's pixels were lost).
    void forgetLayer() { layer_.forget(); }
    std::size_t textureCount() const { return sprites_.size() + texts_.size(); }
    /// How many items of the last frame the still layer shows.
    std::size_t layerItems() const { return layer_.items() - layer_.lifted().size(); }

  private:
    /// The pixel size a picture is rasterised at (its box, fitted when it keeps its proportions).
    SDL_Point pixelSize(const DrawItem& d, const Letterbox& box, Vec2& size);
    /// Rasterises together the pictures of the frame from the current item on that have no
    /// texture yet, into `ready_`.
    void rasteriseNewPictures();
    /// A picture's surface to make its texture from: one made with the others, or made now.
    SDL_Surface* rasterised(std::string_view sprite, int w, int h);
    /// The texture of a source at a size (SizedTextures::get), noted when it is drawn into the
    /// still layer.
    const SizedTextures::Entry* texture(SizedTextures& cache, std::string_view source, int a, int b,
                                        const SizedTextures::Make& make);
    /// Draws item `i` of the frame's list onto the renderer's target, noting what it touched.
    void drawItem(std::size_t i);
    void drawPicture(const DrawItem& d, const Letterbox& box);
    void drawText(const DrawItem& d, const Letterbox& box);
    void checkText(const DrawItem& d);
    void drawTexture(SDL_Texture* tex, int texW, int texH, const DrawItem& d, SDL_FPoint centre,
                     float w, float h);
    void drawPlain(const DrawItem& d, SDL_FPoint centre, float w, float h);
    /// An upright, whole rounded rectangle: its four corners from one small blended texture and
    /// the rest as plain fills, so only the corners' pixels are blended.
    void drawRoundedSlices(const DrawItem& d, SDL_FPoint centre, float w, float h, int radius);
    void drawGeometry(SDL_Texture* tex, const DrawItem& d, SDL_FPoint centre, float w, float h,
                      SDL_FRect uv);

    SDL_Renderer* renderer_;
    SpriteFiles& spriteFiles_;
    TextRaster& textRaster_;
    LogFn log_;
    SizedTextures sprites_;
    SizedTextures texts_;
    StillLayer layer_;
    KeptDrawList kept_;  // the last list drawn, to find how much of the next is still
    // The pixels each item of the last list may have touched, and the letterbox they are for.
    std::vector<SDL_Rect> touched_;
    Letterbox touchedBox_{0, 0, 0, 0};
    // The textures the layer's items are drawn with, kept in use while the layer shows them.
    struct UsedTexture {
        SizedTextures* cache;
        std::string source;
        int a, b;
    };
    std::vector<UsedTexture> layerTextures_;
    std::set<std::string, std::less<>> checkedTexts_;
    int clip_ = -2;  // the clip index set on the renderer, -2 for none yet
    SDL_Rect clipRect_{};
    std::string key_;  // scratch for texture keys
    // The frame being drawn; a frame that makes no picture never looks for new ones.
    struct Frame {
        const DrawList* list = nullptr;
        const Letterbox* box = nullptr;
        std::size_t item = 0;  // the item being drawn
        bool newPicturesMade = false;
        bool intoLayer = false;  // drawing into the still layer
    } frame_;
    // Surfaces made by rasteriseNewPictures for this frame, taken as the pictures are drawn.
    std::vector<std::pair<SpriteFiles::Wanted, SDL_Surface*>> ready_;
};

}  // namespace rt::sdl

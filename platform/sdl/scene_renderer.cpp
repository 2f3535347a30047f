/*
 * Draws a list of pictures and texts in order, reusing a layer texture that holds the list's
 * leading items from earlier frames. Each frame, draw() plans how much of the layer still holds,
 * extends it if the plan says so, copies it out and draws the remaining items on top. Pictures and
 * texts take their textures from two caches keyed by content and pixel size; new pictures are
 * rasterised together on several threads. While drawing, each item's footprint on the screen is
 * recorded, and the next frame's plan reads it, so the footprints must be kept in step with what
 * is drawn.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/core/utf8_text.h"
#include "platform/sdl/footprints.h"
#include "platform/sdl/layer_plan.h"
#include "platform/sdl/shapes.h"

namespace rt::sdl {

namespace {

// Texts beyond this pixel size are rasterised at it and scaled up.
constexpr int kMaxTextPixels = 400;

// Out-of-range values are clamped before scaling, so they cannot wrap round in the 8-bit result:
// 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Full turns count as unturned, so 360 or -720 degrees still take the cheaper drawing paths.
bool turned(const DrawItem& d) {
    return std::fmod(d.rotation, 360.0f) != 0;
}

/// The visible part of a picture in its own unit square (u right, v down) for horizontal and
/// vertical fills; radial fills are cut by radialOutline.
SDL_FRect visiblePart(const DrawItem& d) {
    const float f = d.fill;
    switch (d.fillMethod) {
        case FillMethod::Horizontal:  // from the left, or from the right end
            return d.fillFromEnd ? SDL_FRect{1 - f, 0, f, 1} : SDL_FRect{0, 0, f, 1};
        case FillMethod::Vertical:  // from the bottom, or from the top end
            // v grows downwards, so filling from the bottom starts at 1 - f: a fill of 0.25 shows
            // v from 0.75 to 1.
            return d.fillFromEnd ? SDL_FRect{0, 0, 1, f} : SDL_FRect{0, 1 - f, 1, f};
        default:
            return {0, 0, 1, 1};
    }
}

/// The outline of a radial fill in the unit square (u right, v down): the centre, then the
/// square's edge from twelve o'clock round by fill x 360 degrees, clockwise (or anticlockwise
/// when filled from the end), through every corner passed.
std::vector<SDL_FPoint> radialOutline(float fill, bool fromEnd) {
    // A fill of 0.25 clockwise sweeps 90 degrees and gives the centre, (0.5, 0), the corner (1, 0)
    // passed at 45 degrees, and (1, 0.5). Neighbouring points share an edge of the square, so
    // straight lines between them follow its outline.
    std::vector<SDL_FPoint> pts{{0.5f, 0.5f}};
    const double sweep = fill * 2 * std::numbers::pi;
    auto edgeAt = [&](double a) {
        float dx = static_cast<float>(std::sin(a)) * (fromEnd ? -1.0f : 1.0f);
        float dy = -static_cast<float>(std::cos(a));
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // square's edge rather than on a circle. Sine and cosine are never both zero, so the
        // division holds.
        float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
        return SDL_FPoint{0.5f + dx * k, 0.5f + dy * k};
    };
    pts.push_back(edgeAt(0));
    for (int corner = 0; corner < 4; ++corner) {
        const double a = (corner * 2 + 1) * std::numbers::pi / 4;
        // A corner exactly at the end of the sweep is left to the last push_back, which adds that
        // same point.
        if (a >= sweep) break;
        pts.push_back(edgeAt(a));
    }
    pts.push_back(edgeAt(sweep));
    return pts;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteFiles& sprites, TextRaster& text,
                             LogFn log)
    : renderer_(renderer),
      spriteFiles_(sprites),
      textRaster_(text),
      log_(std::move(log)),
      sprites_(renderer),
      texts_(renderer),
      layer_(renderer) {}

void SceneRenderer::dropTextures() {
    sprites_.clear();
    texts_.clear();
    layer_.drop();
}

// The steps depend on their order: the plan reads last frame's footprints before they are
// overwritten, the layer is brought up to date before it is copied, and the lifted items go over
// it before the items that follow the layer.
void SceneRenderer::draw(const DrawList& list, const Letterbox& box) {
    frame_ = {&list, &box, 0, false, false};
    // A picture still drawn from a stand-in is about to change: nothing is kept while one is.
    LayerPlan plan;
    if (layer_.available() && !settling()) {
        static const std::vector<std::size_t> none;
        const bool shown = layer_.drawnFor(box);
        plan = planLayer(list, box,
                         {.kept = kept_,
                          .touched = touched_,
                          .touchedHere = touchedBox_ == box,
                          .covers = shown ? layer_.items() : 0,
                          .lifted = shown ? layer_.lifted() : none});
    }
    if (!plan.keep) layer_.forget();
    // Resized only after planning, which needs the old entries. drawItem writes an entry for each
    // item it draws; an item shown just through the layer keeps the footprint from when it was
    // drawn there.
    touched_.resize(list.items.size());
    touchedBox_ = box;
    // The layer's textures are in use although only the layer is drawn: they stay as they would.
    if (layer_.items() == 0) layerTextures_.clear();
    for (const UsedTexture& t : layerTextures_) t.cache->touch(t.source, t.a, t.b);
    // Only the items the layer does not hold yet are added. With 5 items held, 8 to cover and item
    // 6 lifted, items 5 and 7 are drawn into the layer, and item 6 is drawn over the copy further
    // down.
    if (plan.covers > layer_.items() && layer_.beginDrawing(box)) {
        frame_.intoLayer = true;
        // Forgets the last clip, so the first item drawn sets its own on this target. This relies
        // on no item using -2 as its clip index.
        clip_ = -2;
        for (std::size_t i = layer_.items(); i < plan.covers; ++i)
            if (!std::binary_search(plan.lifted.begin(), plan.lifted.end(), i)) drawItem(i);
        frame_.intoLayer = false;
        layer_.endDrawing(plan.covers, std::move(plan.lifted));
    }
    // The clip of the last item drawn must not cut the copy of the layer.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = -2;
    if (layer_.items() > 0) {
        layer_.copyToOutput();
        for (std::size_t i : layer_.lifted()) drawItem(i);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Starts from what the layer really holds, not from plan.covers: if beginDrawing refused, the
    // items meant for the layer are drawn here instead.
    for (std::size_t i = layer_.items(); i < list.items.size(); ++i) drawItem(i);
    // Surfaces made ahead that no item collected are freed here; none is carried into the next
    // frame.
    for (auto& [wanted, surface] : ready_) SDL_FreeSurface(surface);
    ready_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.endFrame();
    texts_.endFrame();
    // Asked again because drawing this frame may have changed the answer since the plan was made.
    if (settling()) layer_.forget();
    if (layer_.available()) kept_.keep(list);
}

const SizedTextures::Entry* SceneRenderer::texture(SizedTextures& cache, std::string_view source,
                                                   int a, int b, const SizedTextures::Make& make) {
    const SizedTextures::Entry* e = cache.get(source, a, b, make);
    // Remembers what the layer was drawn with, so that draw() can touch these entries in frames
    // where the items themselves are not drawn. The source is copied because it may be a view of
    // key_, which the next item overwrites.
    if (e && frame_.intoLayer) layerTextures_.push_back({&cache, std::string(source), a, b});
    return e;
}

void SceneRenderer::drawItem(std::size_t i) {
    const DrawList& list = *frame_.list;
    const Letterbox& box = *frame_.box;
    const DrawItem& d = list.items[i];
    // Set before drawing: drawText stores its footprint under this index, and rasteriseNewPictures
    // looks for new pictures from here on.
    frame_.item = i;
    // The clip is set before the footprint is taken, as clipRect_ goes into it. Consecutive items
    // with the same clip share one SDL call.
    if (d.clip != clip_) {
        clip_ = d.clip;
        clipRect_ = clipArea(d.clip, list, box);
        SDL_RenderSetClipRect(renderer_, &clipRect_);
    }
    if (d.kind == DrawKind::Picture) {
        touched_[i] = pictureFootprint(d, box, clipRect_);
        drawPicture(d, box);
    } else {
        // A text's extent is not known yet, so it starts with an empty footprint. drawText
        // replaces it once the text is laid out; a text that is not drawn keeps the empty one.
        touched_[i] = {clipRect_.x, clipRect_.y, 0, 0};
        drawText(d, box);
    }
}

// Gives the size in canvas units through `size` and returns it in pixels, at least 1 by 1. With
// keepAspect, a 50 x 50 picture in a 200 x 100 box gets k = min(4, 2) = 2 and so 100 x 100; at a
// scale of 1.5 that is 150 x 150 pixels. animScale is left out on purpose of the texture size: a
// pulsing picture keeps asking for the same texture.
SDL_Point SceneRenderer::pixelSize(const DrawItem& d, const Letterbox& box, Vec2& size) {
    size = d.size;
    if (d.keepAspect && !d.sprite.empty()) {
        const SDL_Point natural = spriteFiles_.naturalSize(d.sprite);
        if (natural.x > 0 && natural.y > 0) {
            const float k = std::min(size.x / static_cast<float>(natural.x),
                                     size.y / static_cast<float>(natural.y));
            size = {natural.x * k, natural.y * k};
        }
    }
    return {std::max(1, static_cast<int>(std::lround(size.x * box.scale()))),
            std::max(1, static_cast<int>(std::lround(size.y * box.scale())))};
}

// Looks ahead from the current item for pictures the cache does not hold, and leaves their
// surfaces in ready_ for rasterised() to hand out by name and size.
void SceneRenderer::rasteriseNewPictures() {
    // Only a picture's first size in the frame is made at once (sized_textures.h): others wait.
    std::vector<SpriteFiles::Wanted> wanted;
    const Letterbox& box = *frame_.box;
    for (std::size_t i = frame_.item; i < frame_.list->items.size(); ++i) {
        const DrawItem& d = frame_.list->items[i];
        if (d.kind != DrawKind::Picture || d.sprite.empty() || sprites_.holds(d.sprite)) continue;
        if (std::any_of(wanted.begin(), wanted.end(),
                        [&](const SpriteFiles::Wanted& w) { return w.name == d.sprite; }))
            continue;
        Vec2 size;
        const SDL_Point px = pixelSize(d, box, size);
        wanted.push_back({std::string(d.sprite), px.x, px.y});
    }
    // A single picture gains nothing from threads; rasterised() makes it itself.
    if (wanted.size() < 2) return;
    constexpr unsigned kMostThreads = 4;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 thread; 16
    // becomes 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    const std::vector<SDL_Surface*> made = spriteFiles_.rasteriseAll(wanted, threads);
    // `made` runs parallel to `wanted`. A failed picture is left out, so rasterised() tries it
    // again on its own.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (made[i]) ready_.emplace_back(std::move(wanted[i]), made[i]);
}

SDL_Surface* SceneRenderer::rasterised(std::string_view sprite, int w, int h) {
    // The frame's first picture to be made: the ones still to come are made with it.
    if (!frame_.newPicturesMade) {
        // Set first, so the look-ahead runs at most once a frame, whatever it finds.
        frame_.newPicturesMade = true;
        rasteriseNewPictures();
    }
    for (auto it = ready_.begin(); it != ready_.end(); ++it)
        if (it->first.name == sprite && it->first.w == w && it->first.h == h) {
            SDL_Surface* s = it->second;
            // Taking the surface off the list hands it to the caller; left there, draw() would
            // free it a second time at the end of the frame.
            ready_.erase(it);
            return s;
        }
    // Reached for a lone new picture, for one the batch could not make, and for a second size of a
    // picture in the same frame.
    return spriteFiles_.rasterise(sprite, w, h);
}

// Chooses between a sprite texture, a rounded panel and a plain rectangle. The texture is sized
// without the animation, which only stretches the drawn width and height.
void SceneRenderer::drawPicture(const DrawItem& d, const Letterbox& box) {
    const Vec2 c = box.toPixels(d.centre);
    const SDL_FPoint centre{c.x, c.y};
    Vec2 size;
    const SDL_Point px = pixelSize(d, box, size);
    const int w = px.x, h = px.y;
    const float drawnW = size.x * box.scale() * d.animScale.x;
    const float drawnH = size.y * box.scale() * d.animScale.y;

    const SizedTextures::Entry* e = nullptr;
    if (!d.sprite.empty()) {
        e = texture(sprites_, d.sprite, w, h,
                    [&](int a, int b) { return rasterised(d.sprite, a, b); });
        if (!e) return;  // missing picture: logged by SpriteFiles
    } else if (d.corner > 0) {
        const int radius = static_cast<int>(std::lround(d.corner * box.scale()));
        const SDL_FRect part = visiblePart(d);
        const bool whole =
            part.w >= 1 && part.h >= 1 && !(d.fillMethod == FillMethod::Radial && d.fill < 1);
        // Slices work only for an upright, fully filled panel. A turned or partly filled one needs
        // a single texture of the whole rounded shape.
        if (!turned(d) && whole) {
            // A pulsing panel's corners shrink and grow with it, staying round.
            const float pulse = std::min(std::abs(d.animScale.x), std::abs(d.animScale.y));
            // The radius is limited to half the shorter side before it is scaled: a radius of 20
            // on a 100 x 30 panel becomes 15, and a pulse of 0.8 makes it 12.
            const int drawnRadius =
                static_cast<int>(std::lround(std::min(radius, std::min(w, h) / 2) * pulse));
            drawRoundedSlices(d, centre, std::abs(drawnW), std::abs(drawnH), drawnRadius);
            return;
        }
        // The key holds just the radius, as width and height are passed to the cache separately.
        key_ = "#rounded/" + std::to_string(radius);
        e = texture(sprites_, key_, w, h, [radius](int a, int b) {
            return roundedRectSurface(a, b, static_cast<float>(radius));
        });
    }
    if (e)
        drawTexture(e->texture, e->w, e->h, d, centre, drawnW, drawnH);
    else
        drawPlain(d, centre, drawnW, drawnH);
}

void SceneRenderer::drawTexture(SDL_Texture* tex, int texW, int texH, const DrawItem& d,
                                SDL_FPoint centre, float w, float h) {
    const SDL_Color col = sdlColor(d.color);
    if (d.fillMethod == FillMethod::Radial && d.fill < 1) {
        // For a radial fill the item's colour travels in the vertices. A tint left on the shared
        // texture by an earlier item would multiply with it, so it is reset.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        drawGeometry(tex, d, centre, w, h, {0, 0, 1, 1});
        return;
    }
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    const SDL_FRect part = visiblePart(d);
    SDL_Rect src{static_cast<int>(std::lround(part.x * texW)),
                 static_cast<int>(std::lround(part.y * texH)), 0, 0};
    // Both edges are rounded and the width is their difference, so complementary parts meet
    // without a gap. At a texture width of 101, half from the left is columns 0 to 50 (51 wide),
    // and half from the end starts at 51 (50 wide).
    src.w = static_cast<int>(std::lround((part.x + part.w) * texW)) - src.x;
    src.h = static_cast<int>(std::lround((part.y + part.h) * texH)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;

    // The visible part relative to the centre, mirrored when the picture is.
    SDL_FRect local{(part.x - 0.5f) * w, (part.y - 0.5f) * h, part.w * w, part.h * h};
    // Mirrors the part about the item's centre: in a picture 100 wide, a quarter filled from the
    // left spans -50 to -25 and moves to 25 to 50.
    if (d.flipX) local.x = -(local.x + local.w);
    if (d.flipY) local.y = -(local.y + local.h);
    const SDL_FRect dst{centre.x + local.x, centre.y + local.y, local.w, local.h};
    if (!turned(d) && !d.flipX && !d.flipY) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
        return;
    }
    // SDL takes the pivot relative to the target rectangle, whose corner is at `local` from the
    // item's centre; -local is therefore that centre, even for a partial fill. The angle is
    // negated because SDL turns clockwise.
    const SDL_FPoint pivot{-local.x, -local.y};
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, -d.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawPlain(const DrawItem& d, SDL_FPoint centre, float w, float h) {
    const SDL_Color col = sdlColor(d.color);
    // SDL's rectangle fill can neither turn nor cut a wedge, so these cases go out as triangles.
    // The part is passed unmirrored, since drawGeometry applies the flips itself.
    if (turned(d) || (d.fillMethod == FillMethod::Radial && d.fill < 1)) {
        drawGeometry(nullptr, d, centre, w, h, visiblePart(d));
        return;
    }
    SDL_FRect part = visiblePart(d);
    if (d.flipX) part.x = 1 - part.x - part.w;
    if (d.flipY) part.y = 1 - part.y - part.h;
    const SDL_FRect r{centre.x + (part.x - 0.5f) * w, centre.y + (part.y - 0.5f) * h, part.w * w,
                      part.h * h};
    SDL_SetRenderDrawBlendMode(renderer_, col.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer_, &r);
}

// Builds the panel from four quarters of one small round texture and three filled rectangles, so
// panels of different sizes but equal radius share a texture.
void SceneRenderer::drawRoundedSlices(const DrawItem& d, SDL_FPoint centre, float w, float h,
                                      int radius) {
    const SDL_Color col = sdlColor(d.color);
    // Pixel edges of the box and of its corners, rounded once so the pieces meet exactly.
    const int l = static_cast<int>(std::lround(centre.x - w / 2));
    const int r = static_cast<int>(std::lround(centre.x + w / 2));
    const int t = static_cast<int>(std::lround(centre.y - h / 2));
    const int b = static_cast<int>(std::lround(centre.y + h / 2));
    if (r <= l || b <= t) return;
    // Limited again, now to the rounded pixel box, so that opposite corners cannot overlap.
    const int cx = std::min({radius, (r - l) / 2, (b - t) / 2});
    if (cx > 0) {
        key_ = "#corners/" + std::to_string(cx);
        const int side = cx * 2;
        const SizedTextures::Entry* e = texture(sprites_, key_, side, side, [cx](int a, int c) {
            return roundedRectSurface(a, c, static_cast<float>(cx));
        });
        if (e) {
            SDL_SetTextureColorMod(e->texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(e->texture, col.a);
            const SDL_Rect src[4] = {
                {0, 0, cx, cx}, {cx, 0, cx, cx}, {0, cx, cx, cx}, {cx, cx, cx, cx}};
            const SDL_Rect dst[4] = {
                {l, t, cx, cx}, {r - cx, t, cx, cx}, {l, b - cx, cx, cx}, {r - cx, b - cx, cx, cx}};
            for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, e->texture, &src[i], &dst[i]);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, col.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    // A full-height middle column and the two side strips between the corners. For a 100 x 40
    // panel with cx = 10 they are 80 x 40 and twice 10 x 20. No piece overlaps another, so a
    // translucent colour is not blended twice anywhere.
    const SDL_Rect fills[3] = {{l + cx, t, r - l - 2 * cx, b - t},
                               {l, t + cx, cx, b - t - 2 * cx},
                               {r - cx, t + cx, cx, b - t - 2 * cx}};
    for (const SDL_Rect& f : fills)
        if (f.w > 0 && f.h > 0) SDL_RenderFillRect(renderer_, &f);
}

// Draws a fan of triangles round the first point. Each point of the unit square serves both as
// texture coordinate and, scaled, flipped and turned, as position, so the picture stays attached
// to its shape.
void SceneRenderer::drawGeometry(SDL_Texture* tex, const DrawItem& d, SDL_FPoint centre, float w,
                                 float h, SDL_FRect part) {
    std::vector<SDL_FPoint> uv;
    if (d.fillMethod == FillMethod::Radial && d.fill < 1) {
        uv = radialOutline(d.fill, d.fillFromEnd);
    } else {
        // The first corner is repeated at the end to close the fan.
        uv = {{part.x + part.w / 2, part.y + part.h / 2},
              {part.x, part.y},
              {part.x + part.w, part.y},
              {part.x + part.w, part.y + part.h},
              {part.x, part.y + part.h},
              {part.x, part.y}};
    }
    const double a = d.rotation * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(a)), sn = static_cast<float>(std::sin(a));
    const SDL_Color col = sdlColor(d.color);
    std::vector<SDL_Vertex> verts;
    verts.reserve(uv.size());
    for (SDL_FPoint p : uv) {
        float x = (p.x - 0.5f) * w * (d.flipX ? -1.0f : 1.0f);
        float y = (p.y - 0.5f) * h * (d.flipY ? -1.0f : 1.0f);
        // Counter-clockwise as the player sees it, on a screen whose y grows downwards.
        verts.push_back({{centre.x + x * cs + y * sn, centre.y - x * sn + y * cs}, col, p});
    }
    std::vector<int> fan;
    // Six points give four triangles, from {0, 1, 2} to {0, 4, 5}; a radial fill of 0 leaves one
    // triangle without area, which shows nothing.
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i)
        fan.insert(fan.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), fan.data(),
                       static_cast<int>(fan.size()));
}

void SceneRenderer::checkText(const DrawItem& d) {
    // Keeps the set from growing without end when texts keep changing. After the clearing, a text
    // may be checked and logged once more.
    if (checkedTexts_.size() > 4096) checkedTexts_.clear();
    if (!checkedTexts_.emplace(d.text).second || !log_) return;
    if (rt::toNfc(d.text) != d.text)
        log_("text \"" + std::string(d.text) +
             "\" is not in precomposed form (NFC): its accents may be misplaced");
    for (char32_t c : textRaster_.missingGlyphs(d.text, d.bold)) {
        char code[16];
        SDL_snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        log_("text \"" + std::string(d.text) + "\": the font has no glyph for " + code);
    }
}

// Rasterises the text at a whole pixel size, then scales the texture to the exact size wanted.
// Animation and flips touch only the drawn rectangle, so they need no new texture.
void SceneRenderer::drawText(const DrawItem& d, const Letterbox& box) {
    const float wantPx = d.fontSize * box.scale();
    if (wantPx < 1) return;
    const int px = std::min(static_cast<int>(std::lround(wantPx)), kMaxTextPixels);
    const float up = wantPx / px;  // > 1 only past the largest rasterised size
    // The wrap width is measured at the rasterised size. For a wanted size of 600, px is 400 and
    // up is 1.5, so a box 900 pixels wide wraps at 600.
    const int wrap = d.size.x > 0 ? static_cast<int>(std::lround(d.size.x * box.scale() / up)) : 0;

    key_.assign(d.text);
    // The literals are split because a hex escape takes in every hex digit that follows: "\x1fb"
    // would be read as one number. Weight and alignment belong in the key since both are passed to
    // the rasteriser.
    key_ += d.bold ? "\x1f"
                     "b"
                   : "\x1f"
                     "r";
    key_ += static_cast<char>('0' + static_cast<int>(d.align));
    const SizedTextures::Entry* e = texture(texts_, key_, px, wrap, [&](int a, int b) {
        return textRaster_.render(d.text, a, b, d.align, d.bold);
    });
    // Runs before the null test, so a text that could not be rendered is still reported.
    checkText(d);
    if (!e) return;

    // up * px is the wanted size again, so the text comes out at that size whatever size the entry
    // has: for 600 wanted, k is 1.5 with e->a at 400 and 3 with it at 200.
    const float k = up * static_cast<float>(px) / static_cast<float>(e->a);
    const float tw = e->w * k * d.animScale.x, th = e->h * k * d.animScale.y;
    const float boxW = d.size.x * box.scale() * d.animScale.x;
    float x0 = -tw / 2;
    // Positions are relative to the item's centre. A text 100 wide in a box of 300 starts at -150
    // when left-aligned, at 50 when right-aligned and at -50 when centred. Without a box width it
    // stays centred.
    if (d.align == TextAlign::Left && boxW > 0) x0 = -boxW / 2;
    if (d.align == TextAlign::Right && boxW > 0) x0 = boxW / 2 - tw;
    SDL_FRect local{x0, -th / 2, tw, th};
    if (d.flipX) local.x = -(local.x + local.w);
    if (d.flipY) local.y = -(local.y + local.h);

    const Vec2 c = box.toPixels(d.centre);
    const SDL_Color col = sdlColor(d.color);
    SDL_SetTextureColorMod(e->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(e->texture, col.a);
    const SDL_FRect dst{c.x + local.x, c.y + local.y, local.w, local.h};
    // Turned about the item's centre: a box centred there that holds the text holds it turned.
    const float reachX = std::max(std::abs(local.x), std::abs(local.x + local.w));
    const float reachY = std::max(std::abs(local.y), std::abs(local.y + local.h));
    // Replaces the empty footprint from drawItem. For the left-aligned text above, the farther
    // edge is 150 from the centre, so the recorded box is 300 wide although the text is 100.
    touched_[frame_.item] = boxFootprint({c.x, c.y}, 2 * reachX, 2 * reachY, turned(d), clipRect_);
    if (!turned(d) && !d.flipX && !d.flipY) {
        SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
        return;
    }
    const SDL_FPoint pivot{-local.x, -local.y};
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, -d.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace rt::sdl

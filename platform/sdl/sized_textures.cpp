#include "platform/sdl/sized_textures.h"

#include <algorithm>
#include <cstdlib>

namespace rt::sdl {

SizedTextures::SizedTextures(SDL_Renderer* renderer, std::size_t budgetPixels)
    : renderer_(renderer), budget_(budgetPixels) {}

// Must run while the renderer still exists, as destroying a renderer frees its textures too.
SizedTextures::~SizedTextures() {
    clear();
}

void SizedTextures::clear() {
    for (auto& [name, s] : sources_)
        for (Entry& e : s.entries) drop(e);
    sources_.clear();
    pixels_ = 0;
}

bool SizedTextures::holds(std::string_view source) const {
    auto it = sources_.find(source);
    // The budget pass can leave a source in the map with no entries, so being found is not enough.
    return it != sources_.end() && !it->second.entries.empty();
}

std::size_t SizedTextures::size() const {
    std::size_t n = 0;
    for (auto& [name, s] : sources_) n += s.entries.size();
    return n;
}

void SizedTextures::drop(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    // A failed entry has zero area and takes nothing off; the min keeps the unsigned count from
    // wrapping below zero.
    pixels_ -= std::min(pixels_, static_cast<std::size_t>(e.w) * e.h);
}

SizedTextures::Entry* SizedTextures::make(Source& s, int a, int b, const Make& fn) {
    Entry e;
    e.a = a;
    e.b = b;
    e.lastUsed = frame_;
    if (SDL_Surface* surface = fn(a, b)) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (e.texture) {
            e.w = surface->w;
            e.h = surface->h;
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
            pixels_ += static_cast<std::size_t>(e.w) * e.h;
        }
        SDL_FreeSurface(surface);
    }
    // A failed try is stored as well, so that get() finds it and does not call fn for that size in
    // every frame.
    s.entries.push_back(e);
    return &s.entries.back();
}

// The result points into the source's vector: use it before the next get() for that source or
// endFrame().
const SizedTextures::Entry* SizedTextures::get(std::string_view source, int a, int b,
                                               const Make& fn) {
    auto it = sources_.find(source);
    if (it == sources_.end()) it = sources_.emplace(std::string(source), Source{}).first;
    Source& s = it->second;

    Entry* nearest = nullptr;
    long nearestGap = 0;
    for (Entry& e : s.entries) {
        if (e.a == a && e.b == b) {
            e.lastUsed = frame_;
            return e.texture ? &e : nullptr;
        }
        // Asked for 120 x 60, a 100 x 50 entry has gap 20 + 10 = 30 and a 200 x 100 one 80 + 40 =
        // 120, so the first stands in.
        long gap = std::labs(long(e.a) - a) + std::labs(long(e.b) - b);
        if (e.texture && (!nearest || gap < nearestGap)) {
            nearest = &e;
            nearestGap = gap;
        }
    }
    if (!nearest) {
        s.pending.clear();
        Entry* e = make(s, a, b, fn);
        return e->texture ? e : nullptr;
    }

    auto p = std::find_if(s.pending.begin(), s.pending.end(),
                          [&](const Pending& q) { return q.a == a && q.b == b; });
    if (p == s.pending.end()) {
        s.pending.push_back({a, b, frame_, frame_});
        p = s.pending.end() - 1;
    } else if (p->last + 1 < frame_) {
        p->first = frame_;  // asked for again after a gap: count afresh
    }
    p->last = frame_;
    // Frames are counted, not calls: first asked for in frame 10, a size is made in frame 17, as
    // 17 - 10 + 1 = 8.
    if (frame_ - p->first + 1 >= kSettleFrames) {
        s.pending.erase(p);
        Entry* e = make(s, a, b, fn);
        if (e->texture) return e;
    } else {
        settling_ = true;
    }
    nearest->lastUsed = frame_;
    return nearest;
}

void SizedTextures::touch(std::string_view source, int a, int b) {
    auto it = sources_.find(source);
    if (it == sources_.end()) return;
    for (Entry& e : it->second.entries)
        if (e.a == a && e.b == b) e.lastUsed = frame_;
}

void SizedTextures::endFrame() {
    // A texture unused for a while goes when a newer size of its source is in use.
    for (auto it = sources_.begin(); it != sources_.end();) {
        Source& s = it->second;
        std::uint64_t newest = 0;
        for (const Entry& e : s.entries) newest = std::max(newest, e.lastUsed);
        std::erase_if(s.entries, [&](Entry& e) {
            // Age is measured against the source's own newest use, so its latest entry stays even
            // if long undrawn. With newest at 300, an entry last used at 179 goes and one at 180
            // stays.
            if (e.lastUsed + kStaleFrames >= newest) return false;
            drop(e);
            return true;
        });
        std::erase_if(s.pending, [&](const Pending& q) { return q.last + 1 < frame_; });
        if (s.entries.empty() && s.pending.empty())
            it = sources_.erase(it);
        else
            ++it;
    }
    // Over the budget: the least recently used textures go, never one drawn in this frame.
    while (pixels_ > budget_) {
        std::vector<Entry>* owner = nullptr;
        std::size_t index = 0;
        for (auto& [name, s] : sources_)
            for (std::size_t i = 0; i < s.entries.size(); ++i) {
                const Entry& e = s.entries[i];
                // Entries without a texture would free no pixels.
                if (!e.texture || e.lastUsed >= frame_) continue;
                if (!owner || e.lastUsed < (*owner)[index].lastUsed) owner = &s.entries, index = i;
            }
        // What is left was used in this frame, so the cache stays over budget for now.
        if (!owner) break;
        drop((*owner)[index]);
        owner->erase(owner->begin() + static_cast<long>(index));
    }
    settling_ = false;
    for (const auto& [name, s] : sources_)
        if (!s.pending.empty()) settling_ = true;
    ++frame_;
}

}  // namespace rt::sdl

#pragma once
// SizedTextures: textures made from one source (a sprite file, a text) at the pixel sizes they
// are drawn at, so that a picture is rasterised once per size and then only copied.
//
// A size asked for the first time is made at once when the source has no texture yet. When it
// has one (a picture growing through a scale animation, a window being resized), the nearest
// texture stands in, scaled, until the same size has been asked for kSettleFrames frames in a
// row; then that size is made. So an animation re-rasterises nothing while it runs and the
// picture is sharp once it rests.
//
// Memory: textures not used for kStaleFrames frames are dropped when a newer size of the same
// source is in use, and the least recently used go first once the cache holds more than its
// budget of pixels.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt::sdl {

class SizedTextures {
  public:
    static constexpr int kSettleFrames = 8;
    static constexpr std::uint64_t kStaleFrames = 120;

    /// One texture of a source. `a` and `b` are the size it was asked for (width and height for
    /// pictures, font size and wrap width for texts); w x h is what the texture really is.
    struct Entry {
        SDL_Texture* texture = nullptr;  // null when making it failed
        int a = 0, b = 0;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    /// Makes the surface for a size, or null on failure; the cache frees it.
    using Make = std::function<SDL_Surface*(int a, int b)>;

    SizedTextures(SDL_Renderer* renderer, std::size_t budgetPixels = 64u << 20);
    ~SizedTextures();
    SizedTextures(const SizedTextures&) = delete;
    SizedTextures& operator=(const SizedTextures&) = delete;

    /// The texture of `source` at size (a, b), or the nearest stand-in; null when the source
    /// cannot be made at all (make returned null for its first size).
    const Entry* get(std::string_view source, int a, int b, const Make& make);
    /// Counts the texture of `source` at size (a, b) as used in this frame without drawing it
    /// (it is shown from a copy kept elsewhere); nothing when there is none.
    void touch(std::string_view source, int a, int b);
    /// Ends a frame: drops what is stale or over the budget.
    void endFrame();
    /// Whether a size waits to be made (the picture will change once it is).
    bool settling() const { return settling_; }
    /// Whether `source` has a texture (or a failed try) at some size: a new size of it waits to
    /// be made, where a source not held is made at once.
    bool holds(std::string_view source) const;
    /// How many textures are held (tests).
    std::size_t size() const;
    void clear();

  private:
    struct Pending {
        int a, b;
        std::uint64_t first, last;
    };
    struct Source {
        std::vector<Entry> entries;
        std::vector<Pending> pending;
    };
    Entry* make(Source& s, int a, int b, const Make& fn);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 1;
    bool settling_ = false;
    // Found by a name's view, without making a string of it for every picture of every frame.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, Source, NameHash, std::equal_to<>> sources_;
};

}  // namespace rt::sdl

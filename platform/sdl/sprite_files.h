#pragma once
// SpriteFiles: the game's pictures on disk, rasterised at the pixel size they are drawn at.
//
// A sprite named NAME is content/sprites/NAME.svg, else NAME.png (NAME may contain folders:
// "ui/btn_round_coral"). A name with no folder that is not found at the top is looked up by
// file name in the folders below, when exactly one picture there has that name. SVG files are
// rasterised by SDL_image for each size; PNG files are decoded once and scaled. A picture is
// stretched to the box it fills, as the node's rectangle asks. A missing or unreadable picture
// is logged once and then draws nothing.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt::sdl {

class SpriteFiles {
  public:
    using LogFn = std::function<void(const std::string&)>;
    SpriteFiles(std::filesystem::path spritesFolder, LogFn log);
    ~SpriteFiles();
    SpriteFiles(const SpriteFiles&) = delete;
    SpriteFiles& operator=(const SpriteFiles&) = delete;

    /// The picture `name` at exactly w x h pixels (32-bit with alpha), owned by the caller; null
    /// when it cannot be found or read.
    SDL_Surface* rasterise(std::string_view name, int w, int h);
    struct Wanted {
        std::string name;
        int w = 0, h = 0;
    };
    /// rasterise() for each picture asked, the SVG ones side by side on up to `threads` threads
    /// (a scene's first frame has many to make); the surfaces in the order asked.
    std::vector<SDL_Surface*> rasteriseAll(const std::vector<Wanted>& wanted, unsigned threads);
    /// The file of picture `name` (NAME.svg or NAME.png, or a bare name's one file below the
    /// folder), or empty when there is none or more than one.
    std::filesystem::path locate(const std::string& name) const;
    /// Whether `name` names a picture that can be read (reads it if need be).
    bool exists(std::string_view name);
    /// The picture's own width and height (an SVG's document size), for drawing it in its own
    /// proportions; 0 x 0 when it cannot be read.
    SDL_Point naturalSize(std::string_view name);

  private:
    struct Source {
        bool found = false;
        bool svg = false;
        std::string bytes;               // the SVG text
        SDL_Surface* decoded = nullptr;  // the PNG, decoded once
        SDL_Point natural{-1, -1};       // measured on first use
    };
    Source& source(std::string_view name);
    /// The source of `name`, read, with w x h brought within the largest size (logged); null
    /// when there is nothing to rasterise.
    Source* prepare(std::string_view name, int& w, int& h);
    struct Raster {
        SDL_Surface* surface = nullptr;
        bool svgFailed = false;
        std::string error;  // why the SVG could not be rasterised
    };
    /// Touches nothing but `s`'s bytes for an SVG, so SVGs may be rasterised on several threads.
    static Raster rasterOf(const Source& s, int w, int h);
    /// The surface of a raster; a failed SVG is logged and not tried again.
    SDL_Surface* take(std::string_view name, Source& s, Raster r);

    std::filesystem::path folder_;
    LogFn log_;
    std::map<std::string, Source, std::less<>> sources_;
};

/// `s` in ARGB8888 (the renderers' own format); `s` is freed when it had to be converted.
SDL_Surface* inArgb(SDL_Surface* s);
/// A copy of `s` stretched to exactly w x h with linear filtering, in ARGB8888; `s` is freed.
SDL_Surface* stretchedTo(SDL_Surface* s, int w, int h);

}  // namespace rt::sdl

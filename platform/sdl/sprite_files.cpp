/*
 * Turns sprite names into ARGB8888 surfaces of a given size, reading each file once into a Source
 * that lives as long as the object. A request passes through prepare(), which limits the size and
 * reads the file, rasterOf(), which makes the pixels, and take(), which records a failure.
 * rasteriseAll() runs the same steps for many pictures, but hands only the SVG rasterOf() calls to
 * other threads; the source map, the found flags and the log stay with the calling thread.
 */
#include "platform/sdl/sprite_files.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/sdl/media_limits.h"

namespace rt::sdl {

namespace fs = std::filesystem;

// Null passes through, so a failed load can be handed in directly. If the conversion fails, `s` is
// freed all the same and the result is null.
SDL_Surface* inArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Takes over `s` on every path, also when it returns null; at the right size the result may be `s`
// itself.
SDL_Surface* stretchedTo(SDL_Surface* s, int w, int h) {
    SDL_Surface* argb = inArgb(s);
    if (!argb || (argb->w == w && argb->h == h)) return argb;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The soft stretch needs both surfaces in the same 32-bit format, hence the conversion first.
    if (out && SDL_SoftStretchLinear(argb, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(argb);
    return out;
}

SpriteFiles::SpriteFiles(fs::path spritesFolder, LogFn log)
    : folder_(std::move(spritesFolder)), log_(std::move(log)) {}

SpriteFiles::~SpriteFiles() {
    for (auto& [name, s] : sources_)
        if (s.decoded) SDL_FreeSurface(s.decoded);
}

fs::path SpriteFiles::locate(const std::string& name) const {
    // The order matters: an SVG wins over a PNG of the same name.
    for (const char* ext : {".svg", ".png"}) {
        fs::path p = folder_ / (name + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    if (name.find('/') != std::string::npos) return {};
    // A bare name: the one picture of that file name in the folders below.
    fs::path match;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        // The extension does not separate two hits here: ui/star.svg and ui/star.png make the bare
        // name "star" ambiguous.
        if (p.stem() != name || (p.extension() != ".svg" && p.extension() != ".png")) continue;
        if (!match.empty()) {
            if (log_)
                log_("sprite \"" + name + "\" is ambiguous: " + match.string() + " and " +
                     p.string());
            return {};
        }
        match = p;
    }
    return match;
}

SpriteFiles::Source& SpriteFiles::source(std::string_view name) {
    auto it = sources_.find(name);
    if (it != sources_.end()) return it->second;
    // Inserted before the file is looked for, so each early return below leaves a record with
    // found false, and later calls neither search nor log again. Map nodes do not move, so
    // rasteriseAll() can hold pointers to sources while further names are added.
    Source& s = sources_[std::string(name)];
    const std::string key(name);
    fs::path path = locate(key);
    if (path.empty()) {
        if (log_) log_("sprite \"" + key + "\" not found in " + folder_.string());
        return s;
    }
    if (std::string refusal = spriteFileRefusal(path); !refusal.empty()) {
        if (log_)
            log_("sprite \"" + key + "\" is not loaded: " + refusal + " (" + path.string() + ")");
        return s;
    }
    if (path.extension() == ".svg") {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        s.bytes = text.str();
        s.svg = true;
        // A stream that failed to open is neither good nor at its end, so the picture counts as
        // not found.
        s.found = in.good() || in.eof();
    } else {
        s.decoded = inArgb(IMG_Load(path.c_str()));
        s.found = s.decoded != nullptr;
    }
    if (!s.found && log_) log_("sprite \"" + key + "\" cannot be read: " + path.string());
    return s;
}

bool SpriteFiles::exists(std::string_view name) {
    return source(name).found;
}

SDL_Point SpriteFiles::naturalSize(std::string_view name) {
    Source& s = source(name);
    if (!s.found) return {0, 0};
    if (s.natural.x >= 0) return s.natural;
    // Set before measuring, so a failed measurement is remembered as 0 x 0 and not repeated; -1
    // means not yet measured.
    s.natural = {0, 0};
    if (!s.svg) {
        s.natural = {s.decoded->w, s.decoded->h};
    } else if (SDL_RWops* rw =
                   SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()))) {
        // Measuring an SVG draws it whole at its own size just to read the dimensions. The loader
        // leaves the stream open, so it is closed below.
        if (SDL_Surface* raster = IMG_LoadSVG_RW(rw)) {
            s.natural = {raster->w, raster->h};
            SDL_FreeSurface(raster);
        }
        SDL_RWclose(rw);
    }
    return s.natural;
}

SpriteFiles::Source* SpriteFiles::prepare(std::string_view name, int& w, int& h) {
    if (w <= 0 || h <= 0) return nullptr;
    if (w > kMaxSpritePixels || h > kMaxSpritePixels) {
        if (log_)
            log_("sprite \"" + std::string(name) + "\" asked at " + std::to_string(w) + " x " +
                 std::to_string(h) + " is drawn at most " + std::to_string(kMaxSpritePixels) +
                 " pixels a side");
        // One factor for both sides keeps the proportions: if the limit were 1000, 2000 x 500
        // would become 1000 x 250. The max keeps a very thin picture at least one pixel wide. The
        // caller's w and h change, so the surface is smaller than was asked.
        const double shrink = double(kMaxSpritePixels) / std::max(w, h);
        w = std::max(1, static_cast<int>(w * shrink));
        h = std::max(1, static_cast<int>(h * shrink));
    }
    Source& s = source(name);
    return s.found ? &s : nullptr;
}

SpriteFiles::Raster SpriteFiles::rasterOf(const Source& s, int w, int h) {
    Raster r;
    if (!s.svg) {
        // stretchedTo() frees what it is given, so it gets a duplicate and the decoded PNG stays
        // for later sizes.
        r.surface = stretchedTo(SDL_DuplicateSurface(s.decoded), w, h);
        return r;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()));
    SDL_Surface* raster = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (raster) {
        // The raster keeps the document's proportions and may not fill the box yet.
        r.surface = stretchedTo(raster, w, h);
    } else {
        r.svgFailed = true;
        // SDL keeps error text per thread, so it is copied here, on the thread that failed, for
        // take() to log later.
        r.error = IMG_GetError();
    }
    return r;
}

SDL_Surface* SpriteFiles::take(std::string_view name, Source& s, Raster r) {
    if (r.svgFailed) {
        if (log_) log_("sprite \"" + std::string(name) + "\" cannot be rasterised: " + r.error);
        // One failure ends the picture for all sizes: exists() and naturalSize() then report it as
        // unreadable too.
        s.found = false;
    }
    return r.surface;
}

SDL_Surface* SpriteFiles::rasterise(std::string_view name, int w, int h) {
    Source* s = prepare(name, w, h);
    return s ? take(name, *s, rasterOf(*s, w, h)) : nullptr;
}

std::vector<SDL_Surface*> SpriteFiles::rasteriseAll(const std::vector<Wanted>& wanted,
                                                    unsigned threads) {
    const std::size_t n = wanted.size();
    std::vector<Source*> sources(n);
    std::vector<SDL_Point> sizes(n);
    std::vector<Raster> rasters(n);
    std::vector<std::size_t> svgs;
    for (std::size_t i = 0; i < n; ++i) {
        sizes[i] = {wanted[i].w, wanted[i].h};
        sources[i] = prepare(wanted[i].name, sizes[i].x, sizes[i].y);
        // A PNG is only copied and scaled; copying converts through its surface's blit map, which
        // is not to be shared between threads.
        if (!sources[i]) continue;
        if (sources[i]->svg)
            svgs.push_back(i);
        else
            rasters[i] = rasterOf(*sources[i], sizes[i].x, sizes[i].y);
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each fetch_add hands out a different index, so no two threads write the same raster and
        // no lock is needed.
        for (std::size_t k; (k = next.fetch_add(1)) < svgs.size();) {
            const std::size_t i = svgs[k];
            rasters[i] = rasterOf(*sources[i], sizes[i].x, sizes[i].y);
        }
    };
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread works too: 4 threads and 3 SVGs give 2
    // helpers. With 0 or 1 threads there are none.
    for (unsigned t = 1; t < threads && t < svgs.size(); ++t)
        helpers.emplace_back([&work] {
            work();
            SDL_TLSCleanup();  // SDL's per-thread error text, freed only on SDL's own threads
        });
    work();
    // The helpers use this function's locals, and take() needs finished rasters, so all are joined
    // first.
    for (std::thread& t : helpers) t.join();
    std::vector<SDL_Surface*> out(n);
    for (std::size_t i = 0; i < n; ++i)
        if (sources[i]) out[i] = take(wanted[i].name, *sources[i], std::move(rasters[i]));
    return out;
}

}  // namespace rt::sdl

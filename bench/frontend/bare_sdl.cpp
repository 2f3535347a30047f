// bare_sdl: the yardstick of the frontend benchmarks. A plain SDL2 + SDL_image + SDL_ttf program
// that opens the same window on the same driver and renderer as doors and draws the same
// pictures and text lines, read from a layout file (the format of platform/sdl/draw_list_dump.h,
// plus "motion INDEX SPIN PULSE SHAKE" lines that turn item INDEX at SPIN degrees a second,
// pulse its scale by PULSE once a second and wobble it SHAKE degrees six times a second, as the
// game's animator states do). It has no scene tree, no cache policy
// and no change detection: only what SDL itself needs to draw the frame.
//
//   bare_sdl --layout FILE [--renderer software|gpu] [--idle] [--quit-after SECONDS] [--stats]
//            [--screenshot FILE]
//
// Frames are paced to 60 a second by sleeping to absolute deadlines, as doors does. With --idle
// it draws one frame and then only waits for events. With --screenshot it draws one frame,
// reads it back, writes it with SDL_image's PNG writer and ends. --stats prints the same lines
// as doors: "first-frame MS" and a "stats ..." summary of the frames after a warm-up second.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One element of the frame. Text uses px, wrap, align and words, a picture uses sprite, w and h,
// and cx, cy is the centre of both. A null texture means the item is drawn as a filled rectangle.
// The size tw, th comes from the rendered surface, because a text line in the layout gives no
// width or height.
struct Item {
    bool text = false, bold = false;
    std::string sprite;  // "-" for a plain rectangle
    std::string words;
    int px = 0, wrap = 0, align = 0;
    float cx = 0, cy = 0, w = 0, h = 0, rot = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float spin = 0, pulse = 0, shake = 0;
    SDL_Texture* texture = nullptr;
    int tw = 0, th = 0;
};

// The order of items is both the drawing order, later ones on top, and the numbering that motion
// lines refer to.
struct Layout {
    std::string sprites, font;
    int width = 540, height = 960;
    std::vector<Item> items;
};

// Fails only when the file cannot be opened; lines of an unknown kind are skipped. Lines take
// effect in file order, so a motion line has to come after the item it moves.
bool readLayout(const char* file, Layout& out) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string kind;
        s >> kind;
        Item it;
        if (kind == "sprites") {
            s >> out.sprites;
        } else if (kind == "font") {
            s >> out.font;
        } else if (kind == "window") {
            s >> out.width >> out.height;
        } else if (kind == "pic") {
            s >> it.sprite >> it.cx >> it.cy >> it.w >> it.h >> it.rot >> it.r >> it.g >> it.b >>
                it.a;
            out.items.push_back(it);
        } else if (kind == "text" || kind == "btext") {
            it.text = true;
            it.bold = kind == "btext";
            s >> it.px >> it.wrap >> it.align >> it.cx >> it.cy >> it.rot >> it.r >> it.g >> it.b >>
                it.a;
            std::string raw;
            // The words are the rest of the line, spaces included, so they are read with getline
            // rather than >>.
            std::getline(s >> std::ws, raw);
            for (size_t i = 0; i < raw.size(); ++i) {
                // A backslash followed by n becomes one line break, so the four characters a\nb
                // end up as three. The bound check keeps a backslash at the very end as an
                // ordinary character.
                const bool lineBreak = raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n';
                it.words += lineBreak ? '\n' : raw[i];
                if (lineBreak) ++i;
            }
            out.items.push_back(it);
        } else if (kind == "motion") {
            size_t index = 0;
            float spin = 0, pulse = 0, shake = 0;
            s >> index >> spin >> pulse >> shake;
            if (index < out.items.size()) {
                out.items[index].spin = spin;
                out.items[index].pulse = pulse;
                out.items[index].shake = shake;
            }
        }
    }
    return true;
}

// Takes ownership of s and returns a 32-bit ARGB surface for the caller to free, or null when s is
// null or cannot be converted. The conversion comes first because SDL_SoftStretchLinear works only
// between 32-bit surfaces of the same format.
SDL_Surface* sized(SDL_Surface* s, int w, int h) {
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb || (argb->w == w && argb->h == h)) return argb;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SoftStretchLinear(argb, nullptr, out, nullptr);
    SDL_FreeSurface(argb);
    return out;
}

SDL_Surface* loadSprite(const Layout& l, const Item& it) {
    const int w = std::max(1, static_cast<int>(std::lround(it.w)));
    const int h = std::max(1, static_cast<int>(std::lround(it.h)));
    std::string svg = l.sprites + "/" + it.sprite + ".svg";
    if (SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb")) {
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
        // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here.
        SDL_RWclose(rw);
        return sized(s, w, h);
    }
    return sized(IMG_Load((l.sprites + "/" + it.sprite + ".png").c_str()), w, h);
}

// Has to run before SDL_RenderPresent, since the back buffer's content is undefined afterwards.
// The size is asked of the renderer because on a high-DPI display the output can have more pixels
// than the window's nominal size. The && chain stops at the first failure, so a null frame is
// never dereferenced.
bool saveFrame(SDL_Renderer* renderer, const char* file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    const bool saved = frame &&
                       SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels,
                                            frame->pitch) == 0 &&
                       IMG_SavePNG(frame, file) == 0;
    if (!saved) std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

// Processor time used by all threads of the process; time spent asleep does not count, so
// differences between two calls measure work rather than waiting.
double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

// Loads every texture before the loop, so frames after that only draw. Returns 2 without a
// readable layout, and 1 when SDL cannot start or the screenshot cannot be saved.
int main(int argc, char** argv) {
    const auto start = Clock::now();
    const char* layoutFile = nullptr;
    const char* screenshot = nullptr;
    bool software = true, idle = false, stats = false;
    // Negative means no time limit: the loop then ends only on SDL_QUIT. Zero ends it right after
    // the first frame.
    double quitAfter = -1;
    for (int i = 1; i < argc; ++i) {
        // A repeated option overrides the earlier one. bench_frontend relies on this when it
        // appends a second --renderer for screenshots.
        std::string a = argv[i];
        if (a == "--layout" && i + 1 < argc)
            layoutFile = argv[++i];
        else if (a == "--renderer" && i + 1 < argc)
            software = std::string(argv[++i]) != "gpu";
        else if (a == "--quit-after" && i + 1 < argc)
            quitAfter = std::atof(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (a == "--idle")
            idle = true;
        else if (a == "--stats")
            stats = true;
    }
    Layout layout;
    if (!layoutFile || !readLayout(layoutFile, layout)) {
        std::fprintf(stderr, "bare_sdl: no layout\n");
        return 2;
    }
    // IMG_Init returns a mask of the formats that are ready, not an error code, hence the test of
    // the PNG bit.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 ||
        !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.width,
                         layout.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Keeps SDL from presenting the software renderer's window surface through a GPU texture. It
    // has to be set before the renderer is created, as that is when the surface is set up.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }

    // Bold texts in the bold face beside the regular one (NAME-Bold.ttf), as the game finds it.
    std::string boldFace = layout.font;
    // Turns DejaVuSans.ttf into DejaVuSans-Bold.ttf.
    if (const size_t dot = boldFace.rfind(".ttf"); dot != std::string::npos)
        boldFace.insert(dot, "-Bold");
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    for (Item& it : layout.items) {
        SDL_Surface* s = nullptr;
        if (!it.text && it.sprite != "-") {
            s = loadSprite(layout, it);
        } else if (it.text) {
            // The reference points into the map, so a font opened below is shared by later items
            // of the same size and weight.
            TTF_Font*& f = fonts[{it.px, it.bold}];
            if (!f && it.bold) f = TTF_OpenFont(boldFace.c_str(), it.px);
            if (!f) {
                f = TTF_OpenFont(layout.font.c_str(), it.px);
                // Without a bold file the regular face is thickened by SDL_ttf instead.
                if (f && it.bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
            }
            if (f) {
                // Set before each rendering, because items with different alignments can share one
                // font. 1 is left, 2 is right and any other value is centred.
                TTF_SetFontWrappedAlign(f, it.align == 1   ? TTF_WRAPPED_ALIGN_LEFT
                                           : it.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
                // Rendered in white, so that the colour modulation in the frame loop gives exactly
                // the item's own colour.
                s = TTF_RenderUTF8_Blended_Wrapped(f, it.words.c_str(), {255, 255, 255, 255},
                                                   static_cast<Uint32>(it.wrap));
            }
        }
        if (!s) continue;
        it.texture = SDL_CreateTextureFromSurface(renderer, s);
        it.tw = s->w;
        it.th = s->h;
        SDL_SetTextureBlendMode(it.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(it.texture, SDL_ScaleModeLinear);
        SDL_FreeSurface(s);
    }

    // About 16.67 ms, cut to whole clock ticks.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto deadline = Clock::now();
    Clock::time_point first;
    bool drawnOnce = false, measuring = false, quit = false;
    double cpuStart = 0;
    Clock::time_point measureStart;
    std::vector<double> frameSeconds;
    while (!quit) {
        const auto begun = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        if (!idle || !drawnOnce) {
            // Seconds since the first presented frame. That frame itself uses 0, as first is not
            // set yet, so a screenshot shows every item at rest.
            const double t = drawnOnce ? std::chrono::duration<double>(begun - first).count() : 0;
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (const Item& it : layout.items) {
                const Uint8 r = static_cast<Uint8>(it.r * 255), g = static_cast<Uint8>(it.g * 255),
                            b = static_cast<Uint8>(it.b * 255), a = static_cast<Uint8>(it.a * 255);
                // With pulse 0.05 the scale peaks at 1.05 after 0.25 s and bottoms at 0.95 after
                // 0.75 s.
                const float k = 1 + it.pulse * static_cast<float>(std::sin(2 * M_PI * t));
                // SDL turns clockwise for positive angles, the layout counter-clockwise, hence the
                // minus. Spin 40 alone gives -20 after half a second; shake 8 alone first reaches
                // -8 after 1/24 s.
                const float angle = -(it.rot + it.spin * static_cast<float>(t) +
                                      it.shake * static_cast<float>(std::sin(2 * M_PI * 6 * t)));
                // Scaling happens around the centre: a picture 70 wide at k = 1.05 becomes 73.5
                // wide and starts 36.75 left of cx.
                const float w = (it.text ? it.tw : it.w) * k, h = (it.text ? it.th : it.h) * k;
                const SDL_FRect dst{it.cx - w / 2, it.cy - h / 2, w, h};
                if (!it.texture) {
                    SDL_SetRenderDrawBlendMode(renderer,
                                               a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer, r, g, b, a);
                    SDL_RenderFillRectF(renderer, &dst);
                    continue;
                }
                SDL_SetTextureColorMod(it.texture, r, g, b);
                SDL_SetTextureAlphaMod(it.texture, a);
                // Items that are not turned take the plain copy, which spares the software
                // renderer its costlier rotation. Minus zero also compares equal here.
                if (angle == 0)
                    SDL_RenderCopyF(renderer, it.texture, nullptr, &dst);
                else
                    SDL_RenderCopyExF(renderer, it.texture, nullptr, &dst, angle, nullptr,
                                      SDL_FLIP_NONE);
            }
            if (screenshot) return saveFrame(renderer, screenshot) ? 0 : 1;
            SDL_RenderPresent(renderer);
            if (!drawnOnce) {
                drawnOnce = true;
                // Zero point for the motions, the warm-up second and --quit-after alike.
                first = Clock::now();
                if (stats) {
                    std::printf("first-frame %.2f\n",
                                std::chrono::duration<double, std::milli>(first - start).count());
                    // Output to a pipe is buffered in blocks; flushing hands the line to the
                    // reader at once.
                    std::fflush(stdout);
                }
            }
        }
        const auto now = Clock::now();
        const double sinceFirst = std::chrono::duration<double>(now - first).count();
        // Covers events, drawing and presenting but not the sleep below. The frame that ends the
        // warm-up is not recorded, which matches cpuStart being read after it.
        if (measuring) frameSeconds.push_back(std::chrono::duration<double>(now - begun).count());
        if (!measuring && sinceFirst >= 1.0) {
            measuring = true;
            measureStart = now;
            cpuStart = processorSeconds();
        }
        if (quitAfter >= 0 && sinceFirst >= quitAfter) break;
        if (idle) {
            // With a null pointer the event stays queued for SDL_PollEvent above. The 250 ms limit
            // lets the loop check --quit-after even when no event arrives.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        // Deadlines advance by a fixed step, so a late wake-up does not delay later frames. After
        // a 20 ms frame the next starts at once and the rhythm recovers; after one of 50 ms the
        // deadline moves to now, which avoids a burst of catch-up frames.
        deadline += period;
        if (now > deadline + period)
            deadline = now;
        else if (now < deadline)
            std::this_thread::sleep_until(deadline);
    }
    if (stats) {
        const double wall = std::chrono::duration<double>(Clock::now() - measureStart).count();
        const double cpu = processorSeconds() - cpuStart;
        std::sort(frameSeconds.begin(), frameSeconds.end());
        // Picks from the sorted times by rank: of 250 frames, 0.5 takes index 125 and 0.99 index
        // 247. The min keeps q = 1 inside the vector.
        auto at = [&](double q) {
            return frameSeconds.empty()
                       ? 0.0
                       : frameSeconds[std::min(frameSeconds.size() - 1,
                                               static_cast<size_t>(q * frameSeconds.size()))];
        };
        // At least 1, so a run that ends within the warm-up does not divide by zero.
        const double n = std::max<double>(1, static_cast<double>(frameSeconds.size()));
        std::printf(
            "stats frames=%zu cpu_ms_per_frame=%.3f frame_ms_median=%.3f frame_ms_p99=%.3f "
            "cpu_percent=%.2f wall_s=%.2f\n",
            frameSeconds.size(), cpu * 1000 / n, at(0.5) * 1000, at(0.99) * 1000,
            measuring ? 100 * cpu / wall : 0.0, wall);
    }
    // Textures go before the renderer, which would free them itself, and fonts before TTF_Quit.
    for (Item& it : layout.items)
        if (it.texture) SDL_DestroyTexture(it.texture);
    for (auto& [size, f] : fonts) TTF_CloseFont(f);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}

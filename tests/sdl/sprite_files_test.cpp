// Pictures rasterised together, on several threads, come out as they do one by one: the same
// pixels at the same sizes, nothing for what cannot be drawn, and each problem logged once.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/host/temp_folder.h"
#include "platform/sdl/sprite_files.h"

namespace {

using rt::sdl::SpriteFiles;

struct Logged {
    std::vector<std::string> lines;
    SpriteFiles::LogFn sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                        static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

TEST(SpriteFiles, PicturesRasterisedTogetherComeOutAsOneByOne) {
    app::TempFolder folder("doors-sprites-");
    auto svg = [&](const char* name, const char* colour) {
        std::ofstream(folder.path() / name)
            << "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
               "<rect width='10' height='10' fill='"
            << colour << "'/><circle cx='15' cy='5' r='4' fill='#0a0'/></svg>";
    };
    svg("red.svg", "#f00");
    svg("blue.svg", "#00f");
    std::ofstream(folder.path() / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg'";
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(green, (folder.path() / "green.png").c_str()), 0);
    SDL_FreeSurface(green);

    // SDL_image keeps 16 bytes for good on every thread where an SVG fails to parse, which the
    // sanitizer build reports as a leak: there the broken picture is left out.
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool withBroken = false;
#else
    constexpr bool withBroken = true;
#endif
    const std::vector<SpriteFiles::Wanted> wanted{
        {"red", 30, 15},
        {"blue", 12, 40},
        {"green", 12, 6},
        {"red", 61, 33},
        {withBroken ? "broken" : "missing", 10, 10},
        {"missing", 8, 8},
        {"blue", 0, 5},
        {"red", 9000, 90},
    };
    Logged together, oneByOne;
    SpriteFiles all(folder.path(), together.sink()), each(folder.path(), oneByOne.sink());
    const std::vector<SDL_Surface*> made = all.rasteriseAll(wanted, 4);
    ASSERT_EQ(made.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE(wanted[i].name + " at " + std::to_string(wanted[i].w) + " x " +
                     std::to_string(wanted[i].h));
        SDL_Surface* alone = each.rasterise(wanted[i].name, wanted[i].w, wanted[i].h);
        ASSERT_EQ(made[i] == nullptr, alone == nullptr);
        if (alone) {
            EXPECT_TRUE(samePixels(made[i], alone));
        }
        SDL_FreeSurface(made[i]);
        SDL_FreeSurface(alone);
    }
    EXPECT_EQ(made[4], nullptr) << "the broken picture";
    EXPECT_EQ(made[5], nullptr) << "the missing one";
    ASSERT_NE(made[7], nullptr) << "the oversized one, capped";

    // The same problems, each once: the broken SVG, the missing name, the oversized size.
    std::sort(together.lines.begin(), together.lines.end());
    std::sort(oneByOne.lines.begin(), oneByOne.lines.end());
    EXPECT_EQ(together.lines, oneByOne.lines);
    EXPECT_EQ(together.lines.size(), withBroken ? 3u : 2u);
}

}  // namespace

// Hostile media: a huge label, a huge or oversized picture, a WAV whose header lies. Each is cut
// or refused with a log line, quickly, instead of stalling or exhausting memory.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/host/temp_folder.h"
#include "platform/sdl/media_limits.h"
#include "platform/sdl/sprite_files.h"
#include "platform/sdl/text_raster.h"
#include "tests/support/shipped_font.h"

namespace {

namespace fs = std::filesystem;
using namespace rt::sdl;

// Feeds oversized or untruthful media to the label, picture and sound checks and looks at both the
// result and the log. Small builders write WAV and PNG bytes by hand, so a header can claim what
// the file does not hold. Files go into a temporary folder, and a collected log shows that each
// cut or refusal gave its reason. Limits come from the shared constants where possible, but some
// log texts are matched with their numbers written out, so changing a limit means changing those
// too.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Lowest byte first: 22050 is 0x5622, so four bytes come out as 22 56 00 00.
std::string littleEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xff);
    return out;
}

/// A 16-bit mono 22050 Hz WAV whose data chunk claims `claimed` bytes and holds `held`.
std::string wav(std::uint32_t claimed, std::uint32_t held) {
    // The RIFF size follows the bytes really held, so only the data chunk's size can lie. One
    // second is 22050 samples of 2 bytes, hence 44100.
    return "RIFF" + littleEndian(36 + held, 4) + "WAVE" + "fmt " + littleEndian(16, 4) +
           littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(22050, 4) +
           littleEndian(44100, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data" +
           littleEndian(claimed, 4) + std::string(held, '\0');
}

/// The first bytes of a PNG of w x h pixels (enough for its header to be read).
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    // Highest byte first, as PNG wants: 100000 becomes 00 01 86 A0.
    auto big = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The lengths 8 and 5 are given because the tail contains zero bytes, at which a plain literal
    // would end. Width, height and these five bytes make up the 13 announced.
    return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + "IHDR" + big(w) + big(h) +
           std::string("\x08\x06\x00\x00\x00", 5);
}

// The sink keeps a pointer to this object, so it must outlive whatever logs to it and must not be
// moved. The tests declare it before the raster or the sprites for that reason.
struct Logged {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

TEST(MediaLimits, AHugeLabelIsDrawnCutAndQuickly) {
    ASSERT_EQ(TTF_Init(), 0);
    Logged log;
    {
        // The inner block destroys the raster before TTF_Quit, as SDL_ttf wants fonts closed
        // before it shuts down.
        TextRaster raster(kShippedFont, log.sink());
        const std::string huge(64 * 1024, 'W');
        const auto start = std::chrono::steady_clock::now();
        SDL_Surface* s = raster.render(huge, 40, 1000, rt::TextAlign::Left, false);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_NE(s, nullptr);
        SDL_FreeSurface(s);
        EXPECT_LT(seconds, 3.0);
    }
    TTF_Quit();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("65536 bytes is drawn cut to its first 4096"), std::string::npos)
        << log.lines[0];
}

TEST(MediaLimits, ALabelIsCutAtACharacterBoundary) {
    const std::string text = std::string(kMaxLabelBytes - 1, 'a') + "ế";  // 3 bytes across the end
    // Only one byte of room is left for a three-byte character, so the whole character goes and
    // the result is one byte under the limit.
    EXPECT_EQ(cappedLabel(text), std::string(kMaxLabelBytes - 1, 'a'));
    EXPECT_EQ(cappedLabel("short"), "short");
}

TEST(MediaLimits, OversizedPicturesAreRefusedAndDrawingIsCapped) {
    app::TempFolder folder("doors-media-");
    // The padding alone equals the limit, so the tags around it push an otherwise valid picture
    // over.
    writeFile(folder.path() / "huge.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>" +
                  std::string(kMaxSpriteFileBytes, ' ') + "</svg>");
    // Nothing follows the header, so the size in the log can only have come from the header.
    writeFile(folder.path() / "wide.png", pngHeader(100000, 10));
    writeFile(folder.path() / "dot.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
              "<rect width='10' height='10' fill='#f00'/></svg>");
    Logged log;
    SpriteFiles sprites(folder.path(), log.sink());
    EXPECT_FALSE(sprites.exists("huge"));
    EXPECT_FALSE(sprites.exists("wide"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("more than the 4194304 allowed"), std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[1].find("100000 x 10 pixels"), std::string::npos) << log.lines[1];

    // Both sides shrink by the same factor: the longer lands on the cap, and the shorter keeps its
    // 2 to 1 ratio at half of it.
    SDL_Surface* s = sprites.rasterise("dot", 40000, 20000);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, kMaxSpritePixels);
    EXPECT_EQ(s->h, kMaxSpritePixels / 2);
    SDL_FreeSurface(s);
}

TEST(MediaLimits, AWavWhoseHeaderLiesIsRefused) {
    app::TempFolder folder("doors-media-");
    // The second case holds 4410 bytes but claims 0xFFFFFFF0, which is 4294967280. The third tells
    // the truth, and is refused for length: 8820000 bytes at 44100 a second last 200 s.
    const struct {
        const char* name;
        std::string bytes;
        const char* says;  // empty: loaded
    } cases[] = {
        {"honest", wav(44100, 44100), ""},
        {"claims4GB", wav(0xFFFFFFF0u, 4410), "claims 4294967280 bytes of sound"},
        {"tooLong", wav(44100 * 200, 44100 * 200), "it lasts 200 s"},
    };
    for (const auto& c : cases) {
        const fs::path file = folder.path() / (std::string(c.name) + ".wav");
        writeFile(file, c.bytes);
        const std::string refusal = clipFileRefusal(file);
        // An empty text is found in every string, so the accepted case needs an exact comparison.
        if (std::string(c.says).empty())
            EXPECT_EQ(refusal, "") << c.name;
        else
            EXPECT_NE(refusal.find(c.says), std::string::npos) << c.name << ": " << refusal;
    }
}

}  // namespace

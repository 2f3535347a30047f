// Texts: every Vietnamese letter has its glyph in the default font and its accents are drawn;
// broken UTF-8 and decomposed accents are made visible, not crashed on.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/sdl/text_raster.h"
#include "platform/sdl/utf8.h"
#include "tests/sdl/sdl_world.h"
#include "tests/support/shipped_font.h"

namespace sdltest {
namespace {

// Every precomposed letter Vietnamese writes, lower and upper case.
const char* kVietnamese =
    "aàáảãạăằắẳẵặâầấẩẫậbcdđeèéẻẽẹêềếểễệghiìíỉĩịklmnoòóỏõọôồốổỗộơờớởỡợpqrstuùúủũụưừứửữựvxyỳýỷỹỵ"
    "AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬBCDĐEÈÉẺẼẸÊỀẾỂỄỆGHIÌÍỈĨỊKLMNOÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢPQRSTUÙÚỦŨỤƯỪỨỬỮỰVXYỲÝỶỸỴ";

// Starts SDL_ttf before each test and stops it after. Each TextRaster is a local of the test body,
// so it is destroyed before TearDown calls TTF_Quit; one kept as a fixture member would outlive
// the library.
class TextTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override { TTF_Quit(); }
    /// The rows [top, bottom) that hold ink in a rendered text.
    static std::pair<int, int> inkRows(SDL_Surface* s) {
        // Starting values that any ink replaces. A text without ink returns {height, 0}, with top
        // below bottom.
        int top = s->h, bottom = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
                // The top byte is alpha. Faint antialiased edges, up to 128, do not count as ink,
                // so they cannot shift the measured rows.
                if ((v >> 24) > 128) {
                    top = std::min(top, y);
                    // One past the row, as the range is half open: ink in rows 12 to 40 gives {12,
                    // 41}.
                    bottom = std::max(bottom, y + 1);
                }
            }
        return {top, bottom};
    }
};

TEST_F(TextTest, DefaultFontHasEveryVietnameseLetter) {
    rt::sdl::TextRaster text(kShippedFont, {});
    ASSERT_TRUE(text.usable());
    EXPECT_TRUE(text.missingGlyphs(kVietnamese, false).empty());
    EXPECT_TRUE(text.missingGlyphs(kVietnamese, true).empty());
    // U+4E00 is a letter the font lacks. Finding it shows that the empty results above come from a
    // real search, and that the letters around it are not reported.
    EXPECT_EQ(text.missingGlyphs("a\u4e00b", false), (std::vector<char32_t>{0x4e00}));
}

TEST_F(TextTest, AccentsAreDrawnAboveAndBelowTheLetter) {
    rt::sdl::TextRaster text(kShippedFont, {});
    SDL_Surface* plain = text.render("e", 60, 0, rt::TextAlign::Center, false);
    SDL_Surface* accented = text.render("ệ", 60, 0, rt::TextAlign::Center, false);
    ASSERT_TRUE(plain && accented);
    auto [pTop, pBottom] = inkRows(plain);
    auto [aTop, aBottom] = inkRows(accented);
    // Both texts are drawn at size 60, so their rows can be compared. With a plain top of 30 the
    // accented ink must start at row 24 or higher up; the margin keeps a rounding difference from
    // passing as an accent.
    EXPECT_LT(aTop, pTop - 5) << "the circumflex sits above the e";
    EXPECT_GT(aBottom, pBottom + 5) << "the dot sits below it";
    SDL_FreeSurface(plain);
    SDL_FreeSurface(accented);
}

TEST_F(TextTest, WrapsAtTheGivenWidth) {
    rt::sdl::TextRaster text(kShippedFont, {});
    // Width 0 sets no limit, so this surface gives the height of a single line for the comparison
    // below.
    SDL_Surface* one =
        text.render("Mở cánh cửa thứ bốn mươi hai", 40, 0, rt::TextAlign::Left, false);
    SDL_Surface* wrapped =
        text.render("Mở cánh cửa thứ bốn mươi hai", 40, 200, rt::TextAlign::Left, false);
    ASSERT_TRUE(one && wrapped);
    EXPECT_LE(wrapped->w, 200);
    // At least three lines' worth: if one line is 50 high, the wrapped text must reach 150.
    EXPECT_GE(wrapped->h, 3 * one->h);
    SDL_FreeSurface(one);
    SDL_FreeSurface(wrapped);
}

TEST_F(TextTest, MissingFontIsLoggedAndDrawsNothing) {
    std::vector<std::string> log;
    rt::sdl::TextRaster text("/nonexistent/font.ttf",
                             [&](const std::string& l) { log.push_back(l); });
    EXPECT_FALSE(text.usable());
    EXPECT_EQ(text.render("x", 40, 0, rt::TextAlign::Center, false), nullptr);
    // Counted after render() as well, so the one line covers the failed load and drawing adds no
    // second.
    EXPECT_EQ(log.size(), 1u);
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        const char* what;
        std::string in;
        std::u32string out;
    };
    // Each byte that cannot be decoded becomes its own U+FFFD. In "cut short" the letter a is
    // kept, then e1 and bb lack their third byte and give two; the three surrogate bytes give
    // three.
    const Case cases[] = {
        {"plain", "ab", U"ab"},
        {"precomposed", "ệ", U"\u1ec7"},
        {"cut short", "a\xe1\xbb", U"a\ufffd\ufffd"},
        {"stray continuation", "\x80z", U"\ufffdz"},
        {"overlong", "\xc0\xaf", U"\ufffd\ufffd"},
        {"surrogate", "\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"four bytes", "\xf0\x9f\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) {
        auto got = rt::sdl::decodeUtf8(c.in);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.out) << c.what;
        // Sanitising must not change what is decoded: the replacements are written out as valid
        // UTF-8 and read back as the same code points.
        EXPECT_EQ(rt::sdl::decodeUtf8(rt::sdl::sanitisedUtf8(c.in)), got) << c.what;
    }
}

TEST(Utf8, DecomposedAccentsAreSpotted) {
    EXPECT_FALSE(rt::sdl::hasCombiningMarks("Việt"));
    // The escapes keep U+0323 and U+0302 as separate marks after the e. The precomposed letter
    // above is the single code point U+1EC7 and holds no combining mark.
    EXPECT_TRUE(rt::sdl::hasCombiningMarks("Vie\u0323\u0302t"));
}

TEST(TextLog, DecomposedTextIsLoggedOnceWhenDrawn) {
    SdlWorld world;
    ASSERT_TRUE(world.ok());
    ASSERT_TRUE(world.load("Pictures"));
    world.engine().find("Label")->label->text = "Vie\u0323\u0302t";
    world.frame();
    // The text stays the same while its colour changes, so a warning repeated for each change to
    // the label would be counted twice.
    world.engine().find("Label")->label->color.r = 0.5f;
    world.frame();
    int lines = 0;
    // Adds 1 for each line that mentions "precomposed"; other log lines do not affect the count.
    for (auto& l : world.log) lines += l.find("precomposed") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace sdltest

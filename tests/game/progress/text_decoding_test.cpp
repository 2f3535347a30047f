/*
 * Checks that decodeToUtf8 picks the encoding from the leading byte order mark, drops the mark and
 * returns UTF-8. Text without a mark passes through unchanged, and malformed units become U+FFFD
 * (EF BF BD) while decoding continues.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/progress/text_decoding.h"

namespace {

// Both texts are std::string because the UTF-16 and UTF-32 inputs contain zero bytes, which would
// end a C string early.
struct Case {
    const char* what;
    std::string bytes;
    std::string utf8;
};

class DecodeToUtf8 : public ::testing::TestWithParam<Case> {};

// FF FE also begins the UTF-32 little-endian mark FF FE 00 00, so the longer mark has to be
// recognised first.
TEST_P(DecodeToUtf8, FollowsTheByteOrderMark) {
    EXPECT_EQ(game::decodeToUtf8(GetParam().bytes), GetParam().utf8);
}

using std::string_literals::operator""s;

// "Phòng" (ò is U+00F2) and a character outside the basic plane, U+1F511.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeToUtf8,
    ::testing::Values(Case{"no_mark", "Ph\xC3\xB2ng", "Ph\xC3\xB2ng"},
                      Case{"utf8_mark", "\xEF\xBB\xBFPh\xC3\xB2ng", "Ph\xC3\xB2ng"},
                      Case{"utf16le", "\xFF\xFEP\0h\0\xF2\0n\0g\0"s, "Ph\xC3\xB2ng"},
                      Case{"utf16be", "\xFE\xFF\0P\0h\0\xF2\0n\0g"s, "Ph\xC3\xB2ng"},
                      Case{"utf16le_surrogates", "\xFF\xFE\x3D\xD8\x11\xDD"s, "\xF0\x9F\x94\x91"},
                      Case{"utf16le_lone_surrogate",
                           "\xFF\xFE\x3D\xD8"
                           "A\0"s,
                           "\xEF\xBF\xBD"
                           "A"},
                      Case{"utf16le_cut_unit",
                           "\xFF\xFE"
                           "A\0B"s,
                           "A\xEF\xBF\xBD"},
                      Case{"utf32le", "\xFF\xFE\0\0\x11\xF5\x01\0"s, "\xF0\x9F\x94\x91"},
                      Case{"utf32be", "\0\0\xFE\xFF\0\0\0A"s, "A"},
                      Case{"utf32_out_of_range", "\0\0\xFE\xFF\0\x11\0\0"s, "\xEF\xBF\xBD"},
                      Case{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

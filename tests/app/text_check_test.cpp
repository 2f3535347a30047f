#include <gtest/gtest.h>

#include "app/check/text_check.h"

namespace {

struct Case {
    const char* text;
    const char* problem;  // the start of the expected report, empty when the text is fine
};

TEST(TextCheck, FindsTextsNotInPrecomposedFormAndInvalidUtf8) {
    const Case cases[] = {
        {"", ""},
        {"Room 7", ""},
        {"Xin chào, phòng số một", ""},  // precomposed
        {"\xF0\x9F\x9A\xAA door", ""},   // four-byte character
        {" \xCC\x81", ""},               // a lone mark after a space is no letter
        {"cha\xCC\x80o", "not in precomposed form (NFC): write it as \"ch\xC3\xA0o\""},
        {"t\xC3\xAA\xCC\x81t", "not in precomposed form (NFC): write it as \"t\xE1\xBA\xBFt\""},
        {"G\xC6\xA1\xCC\xA3i", "not in precomposed form (NFC): write it as \"G\xE1\xBB\xA3i\""},
        {"\xE2\x84\xAB", "not in precomposed form (NFC)"},  // the angstrom sign: its NFC is Å
        {"\xEF\xAC\x80", ""},  // the ff ligature is NFC (only NFKC splits it)
        {"caf\xE9", "invalid UTF-8 at byte 3"},
        {"ab\xC3", "invalid UTF-8 at byte 2"},            // cut short
        {"\xC0\xAF", "invalid UTF-8 at byte 0"},          // overlong
        {"\xED\xA0\x80", "invalid UTF-8 at byte 0"},      // a surrogate
        {"\xF4\x90\x80\x80", "invalid UTF-8 at byte 0"},  // beyond U+10FFFF
        {"a\x80", "invalid UTF-8 at byte 1"},             // a lone continuation byte
    };
    for (const Case& c : cases) {
        std::string got = app::textProblem(c.text);
        EXPECT_EQ(got.substr(0, std::string(c.problem).size()), c.problem) << c.text;
        EXPECT_EQ(got.empty(), std::string(c.problem).empty()) << c.text;
    }
}

}  // namespace

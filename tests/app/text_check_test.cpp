#include <gtest/gtest.h>

#include "app/check/text_check.h"

namespace {

struct Case {
    const char* text;
    const char* problem;  // the start of the expected report, empty when the text is fine
};

TEST(TextCheck, FindsDecomposedVietnameseAndInvalidUtf8) {
    const Case cases[] = {
        {"", ""},
        {"Room 7", ""},
        {"Xin chào, phòng số một", ""},  // precomposed
        {"\xF0\x9F\x9A\xAA door", ""},   // four-byte character
        {" \xCC\x81", ""},               // a lone mark after a space is no letter
        {"cha\xCC\x80o", "combining mark U+0300 after \"a\""},
        {"t\xC3\xAA\xCC\x81t", "combining mark U+0301 after \"\xC3\xAA\""},  // ê + acute
        {"G\xC6\xA1\xCC\xA3i", "combining mark U+0323 after \"\xC6\xA1\""},  // ơ + dot below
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

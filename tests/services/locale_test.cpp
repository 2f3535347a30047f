/*
 * Checks that a language code is cut to its lower-case language, with English for empty, C and
 * POSIX codes, and that the environment is searched in a fixed order.
 */
#include "platform/services/locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Locale, CodesAreCutToTheLowerCaseLanguage) {
    const struct {
        const char* code;
        const char* language;
    } cases[] = {
        {"vi", "vi"}, {"vi_VN.UTF-8", "vi"}, {"en-GB", "en"}, {"VI", "vi"},      {"de@euro", "de"},
        {"", "en"},   {"C", "en"},           {"POSIX", "en"}, {"C.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        // A fresh object for each code keeps an earlier language from passing as the result.
        rt::Locale locale;
        locale.setLanguage(c.code);
        EXPECT_EQ(locale.language(), c.language) << "code " << c.code;
    }
}

TEST(Locale, FromEnvironmentTakesTheFirstSetVariable) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        // Kept apart from the value, so that a variable set to an empty text is put back as empty
        // and not removed.
        had[i] = value != nullptr;
        if (value) saved[i] = value;
    }
    setenv("LC_ALL", "", 1);  // set but empty: skipped
    unsetenv("LC_MESSAGES");
    setenv("LANG", "vi_VN.UTF-8", 1);
    EXPECT_EQ(rt::Locale::fromEnvironment().language(), "vi");
    unsetenv("LANG");
    EXPECT_EQ(rt::Locale::fromEnvironment().language(), "en");

    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace

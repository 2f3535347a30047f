/*
 * Checks how command line arguments become DriverOptions. The parser returns either the options or
 * an error text, and the tests look at which of the two came back before they look at values.
 */
#include <gtest/gtest.h>

#include "app/driver/driver_options.h"

namespace {

using app::DriverOptions;
using app::parseDriverOptions;

// Falls back to default options after a refusal, because std::get on the wrong alternative would
// throw and hide the failed expectation.
DriverOptions parsed(std::vector<std::string> args) {
    auto r = parseDriverOptions(args);
    EXPECT_TRUE(std::holds_alternative<DriverOptions>(r));
    return std::holds_alternative<DriverOptions>(r) ? std::get<DriverOptions>(r) : DriverOptions{};
}

TEST(DriverOptions, DefaultsAreTheGameContentATempDataFolderEnglishSixtyHzAndReadyAds) {
    DriverOptions o = parsed({});
    EXPECT_EQ(o.content, DOORS_SOURCE_DIR "/content");
    EXPECT_TRUE(o.data.empty());
    EXPECT_EQ(o.language, "en");
    EXPECT_FLOAT_EQ(o.step, 1.0f / 60);
    EXPECT_EQ(o.ads.mode, rt::AdMode::Ready);
    EXPECT_EQ(o.ads.loadDelay, 0);
    EXPECT_TRUE(o.ads.autoComplete);
    EXPECT_TRUE(o.files.empty());
}

TEST(DriverOptions, ReadsEveryOptionInBothSpellingsAndKeepsFilesInOrder) {
    // Mixes "--name value" with "--name=value" and puts file names between options, so a.txt and
    // b.txt must be picked out without being taken for option values.
    DriverOptions o = parsed({"--content", "c", "a.txt", "--data=d", "--lang", "vi", "--step=0.02",
                              "--ads", "fail", "b.txt"});
    EXPECT_EQ(o.content, "c");
    EXPECT_EQ(o.data, "d");
    EXPECT_EQ(o.language, "vi");
    EXPECT_FLOAT_EQ(o.step, 0.02f);
    EXPECT_EQ(o.ads.mode, rt::AdMode::Fail);
    EXPECT_EQ(o.files, (std::vector<std::filesystem::path>{"a.txt", "b.txt"}));
    EXPECT_EQ(parsed({"--ads", "none"}).ads.mode, rt::AdMode::None);
}

TEST(DriverOptions, RefusesWhatItCannotUse) {
    // "--data=" is refused although the default data folder is empty too: leaving the option out
    // is fine, giving it no value is not. "--content" lacks its value altogether.
    const std::vector<std::vector<std::string>> cases = {
        {"--lang", "fr"}, {"--ads", "maybe"}, {"--step", "0"}, {"--step", "-1"},
        {"--step", "x"},  {"--data="},        {"--content"},   {"--speed", "2"},
    };
    for (const auto& args : cases)
        EXPECT_TRUE(std::holds_alternative<std::string>(parseDriverOptions(args))) << args[0];
}

}  // namespace

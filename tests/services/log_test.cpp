/*
 * Checks that the log hands out unread lines once and in order, and that a cap limits how many
 * wait.
 */
#include "platform/services/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(Log, TakeNewReturnsTheLinesWrittenSinceTheLastTake) {
    rt::Log log;
    EXPECT_EQ(log.takeNew(), Lines{});
    log.write("No");
    log.write("InterstitialAdTest was destroyed!");
    EXPECT_EQ(log.takeNew(), (Lines{"No", "InterstitialAdTest was destroyed!"}));
    EXPECT_EQ(log.takeNew(), Lines{});
    log.write("No");
    EXPECT_EQ(log.takeNew(), Lines{"No"});
}

TEST(Log, UnreadLinesAreCappedAndTheNextReadSaysHowManyWereDropped) {
    // With room for two lines, c and d push out a and b. Reading also resets the dropped count, so
    // e comes back alone.
    rt::Log log(false, 2);
    for (const char* line : {"a", "b", "c", "d"}) log.write(line);
    EXPECT_EQ(log.takeNew(), (Lines{"(2 log lines dropped)", "c", "d"}));
    log.write("e");
    EXPECT_EQ(log.takeNew(), Lines{"e"});
}

}  // namespace

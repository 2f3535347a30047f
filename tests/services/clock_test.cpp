#include "platform/services/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

TEST(ManualClock, StandsStillUntilSetAdvancedOrAFramePasses) {
    rt::ManualClock clock(1000);
    EXPECT_EQ(clock.now(), 1000);
    EXPECT_EQ(clock.now(), 1000);
    clock.advance(240.5);
    EXPECT_EQ(clock.now(), 1240.5);
    clock.onFrame(0.5);
    EXPECT_EQ(clock.now(), 1241);
    clock.set(10);
    EXPECT_EQ(clock.now(), 10);
}

// Runs the body with the TZ variable set, and puts the old zone back afterwards.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

TEST(SystemClock, ReadsLocalTimeNotUtc) {
    TimeZone vietnam("ICT-7");  // POSIX form: seven hours ahead of UTC
    const double utc = static_cast<double>(std::time(nullptr));
    EXPECT_NEAR(rt::SystemClock().now() - utc, 7 * 3600, 2);
}

}  // namespace

/*
 * Turns the system's UTC time into local seconds by adding the zone offset in force at that
 * moment, daylight saving included.
 */
#include "platform/services/clock.h"

#include <chrono>
#include <ctime>

namespace rt {

double SystemClock::now() const {
    const auto utc = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::duration<double>(utc.time_since_epoch()).count() +
           static_cast<double>(local.tm_gmtoff);
}

}  // namespace rt

#pragma once
// A started host on the driver fixture scene, with a DriverSession on it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/host.h"

namespace apptest {

inline const char* const kDriverContent = DOORS_SOURCE_DIR "/tests/fixtures/app/driver";

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override { open(app::DriverOptions::adConfig("ready")); }

    void open(rt::LocalAdConfig ads);

    /// The answer to a command line (an empty text when the line got none).
    std::string ask(const std::string& line);
    nlohmann::json askJson(const std::string& line);

    std::unique_ptr<app::Host> host;
    std::unique_ptr<app::DriverSession> session;
};

}  // namespace apptest

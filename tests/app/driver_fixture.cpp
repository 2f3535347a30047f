/*
 * Builds a fresh host and session for a test and turns command lines into answers. open() can be
 * called again within a test to change the advertising set-up, and ask() and askJson() then talk
 * to the newest session.
 */
#include "tests/app/driver_fixture.h"

#include "tests/app/fixture_classes.h"

namespace apptest {

void DriverTest::open(rt::LocalAdConfig ads) {
    // The session was built on the host, so it has to go first.
    session.reset();
    host.reset();
    app::HostOptions o;
    o.content = kDriverContent;
    o.ads = ads;
    o.addClasses = registerFixtureClasses;
    host = std::make_unique<app::Host>(std::move(o));
    ASSERT_TRUE(host->start());
    // Discards the lines logged during start, so a test sees only what its own commands cause.
    host->services().log().takeNew();
    session = std::make_unique<app::DriverSession>(*host);
}

std::string DriverTest::ask(const std::string& line) {
    auto a = session->answer(line);
    EXPECT_TRUE(a.has_value()) << "no answer to " << line;
    return a.value_or("");
}

nlohmann::json DriverTest::askJson(const std::string& line) {
    std::string a = ask(line);
    auto j = nlohmann::json::parse(a, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line << " answered " << a;
    return j;
}

}  // namespace apptest

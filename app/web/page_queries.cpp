/*
 * Passes the page's questions to one shared DriverSession, after onlyLooks has checked the command
 * word. answerPageQueries must run first to create that session; until then every question gets an
 * error text.
 */
#include "app/web/page_queries.h"

#include <emscripten.h>

#include <memory>
#include <set>

#include "app/driver/driver_session.h"

namespace app {

namespace {

std::unique_ptr<DriverSession>& session() {
    static std::unique_ptr<DriverSession> s;
    return s;
}

bool onlyLooks(std::string_view line) {
    static const std::set<std::string_view> looking{
        "scene", "node", "node*", "count", "pref", "buttons", "objects", "get", "timescale"};
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    line.remove_prefix(start);
    // The first word must match whole, so "nodes" is refused although "node" is listed.
    return looking.count(line.substr(0, line.find_first_of(" \t"))) > 0;
}

}  // namespace

void answerPageQueries(Host& host) {
    session() = std::make_unique<DriverSession>(host);
}

std::string answerPageQuery(std::string_view line) {
    if (!session()) return "error: the game has not started";
    if (!onlyLooks(line)) return "error: the page answers only questions that look";
    return session()->answer(line).value_or("");
}

}  // namespace app

// The static string keeps the returned pointer valid until the next call, which overwrites it; a
// null line counts as empty and is refused.
extern "C" EMSCRIPTEN_KEEPALIVE const char* doors_ask(const char* line) {
    static std::string answer;
    answer = app::answerPageQuery(line ? line : "");
    return answer.c_str();
}

/*
 * Runs text commands against a real app::Host started on the content folder, sending them through
 * one DriverSession. A failed command comes back as text beginning "error: ", the prefix that
 * enterRoom and playScript look for. Scripts play on the session passed in, so they carry on from
 * whatever state its game is in.
 */
#include "tests/content/content_game.h"

#include <fstream>

#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/host.h"

namespace contenttest {

namespace {

constexpr const char* kRoomMarker = "# In the room.";

}  // namespace

Game::Game(const std::string& language) : Game(language, app::DriverOptions::adConfig("ready")) {}

Game::Game(const std::string& language, rt::LocalAdConfig ads) {
    app::HostOptions o;
    o.content = kContent;
    o.language = language;
    o.ads = ads;
    host_ = std::make_unique<app::Host>(std::move(o));
    started_ = host_->start();
    // The session refers to the host, so the host is created first; as the later member, the
    // session is also destroyed first.
    session_ = std::make_unique<app::DriverSession>(*host_);
}

// Defined here because unique_ptr needs the complete Host and DriverSession types, which the
// header only forward-declares.
Game::~Game() = default;

std::string Game::ask(const std::string& line) {
    return session_->answer(line).value_or("");
}

void Game::unlockUpTo(int room) {
    // This sets the value rather than raising it: room 2 after room 30 stores 2. Room 1 leaves the
    // store untouched.
    if (room > 1) ask("setpref LevelLock " + std::to_string(room));
}

bool Game::enterRoom(int room) {
    unlockUpTo(room);
    for (const std::string& line : {std::string("press Play"), std::string("wait 1.2"),
                                    "press " + std::to_string(room), std::string("wait 0.5")})
        if (ask(line).rfind("error: ", 0) == 0) return false;
    return ask("scene") == "Play";
}

std::filesystem::path solutionScript(int room) {
    return kContent / "solutions" / ("room" + std::to_string(room) + ".txt");
}

std::filesystem::path wrongAttemptScript(int room) {
    return kContent / "solutions" / ("room" + std::to_string(room) + "_wrong.txt");
}

std::vector<std::string> playScript(app::DriverSession& session, const std::filesystem::path& file,
                                    Part part) {
    std::ifstream in(file);
    if (!in) return {file.string() + ": cannot be read"};
    std::vector<std::string> lines;
    bool markerSeen = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kRoomMarker, 0) == 0) markerSeen = true;
        lines.push_back(line);
    }
    std::vector<std::string> failures;
    // Without a marker, InTheRoom plays from the first line.
    bool playing = part == Part::Whole || !markerSeen;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!playing) {
            // The marker line itself is not sent; play starts on the next one.
            playing = lines[i].rfind(kRoomMarker, 0) == 0;
            continue;
        }
        // A failure does not stop the script, so later lines still run.
        const auto answer = session.answer(lines[i]);
        if (answer && answer->rfind("error: ", 0) == 0)
            failures.push_back(file.filename().string() + ":" + std::to_string(i + 1) + ": " +
                               lines[i] + " -> " + *answer);
    }
    return failures;
}

}  // namespace contenttest

#pragma once
// The game on its real content, driven through the QA driver's session as doors-driver drives
// it: a fresh game (an empty store in a temporary folder) started at the main menu, and the
// content's driver scripts (content/solutions/roomN.txt) played on it line by line.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/local_ad_service.h"

namespace app {
class DriverSession;
class Host;
}  // namespace app

namespace contenttest {

inline const std::filesystem::path kContent = DOORS_SOURCE_DIR "/content";

/// A fresh game on the device language `language` ("en" or "vi"), with the driver's default
/// house ads (ready, a show completes at once) unless `ads` says otherwise.
class Game {
  public:
    explicit Game(const std::string& language = "en");
    Game(const std::string& language, rt::LocalAdConfig ads);
    ~Game();
    bool started() const { return started_; }
    app::DriverSession& session() { return *session_; }
    app::Host& host() { return *host_; }
    /// The answer to one command line (empty for a comment).
    std::string ask(const std::string& line);
    /// Rooms before `room` count as passed, so that the room select lets the player in.
    void unlockUpTo(int room);
    /// From the main menu into room `room` as a player goes: "Play", then the room's button on
    /// the room select (rooms before it count as passed). False when a step failed.
    bool enterRoom(int room);

  private:
    std::unique_ptr<app::Host> host_;
    bool started_ = false;
    std::unique_ptr<app::DriverSession> session_;
};

/// The rooms whose content is finished (kFinishedRooms of room_solutions_test.cpp), ascending.
const std::vector<int>& finishedRooms();

/// The solution script of room `room`, or its wrong attempt.
std::filesystem::path solutionScript(int room);
std::filesystem::path wrongAttemptScript(int room);

/// The part of a script a player does inside the room: the lines after its "# In the room."
/// comment (all of them when it has none), so that a run through "next" can play it.
enum class Part { Whole, InTheRoom };

/// Plays the script; each failure reads "FILE:LINE: COMMAND -> ANSWER". A script that cannot
/// be read is one failure.
std::vector<std::string> playScript(app::DriverSession& session, const std::filesystem::path& file,
                                    Part part = Part::Whole);

}  // namespace contenttest

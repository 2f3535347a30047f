#pragma once
// The debug log. Lines are kept until a reader takes them (the QA driver answers `log` with the
// lines written since its last read) and may also be echoed to stderr. Nobody reads the log in
// the desktop game, so the unread lines are capped: past the cap the oldest are dropped and the
// next read starts with a line that says how many went missing.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace rt {

class Log {
  public:
    /// maxUnread: how many unread lines are kept at most (at least 1).
    explicit Log(bool echoToStderr = false, std::size_t maxUnread = 10000);

    /// Appends one line. Safe to call from any thread (an audio callback may log).
    void write(std::string line);

    /// The lines written since the previous call, oldest first; the log is then empty.
    std::vector<std::string> takeNew();

  private:
    std::mutex mutex_;
    bool echoToStderr_;
    std::size_t maxUnread_;
    std::deque<std::string> unread_;
    std::size_t dropped_ = 0;
};

}  // namespace rt

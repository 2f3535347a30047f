/*
 * Queues log lines under a mutex, giving up the oldest unread one when the queue is full.
 */
#include "platform/services/log.h"

#include <algorithm>
#include <iostream>

namespace rt {

// A cap of 0 would make write() pop from an empty queue, so it is raised to 1.
Log::Log(bool echoToStderr, std::size_t maxUnread)
    : echoToStderr_(echoToStderr), maxUnread_(std::max<std::size_t>(maxUnread, 1)) {}

void Log::write(std::string line) {
    std::lock_guard lock(mutex_);
    if (echoToStderr_) std::cerr << line << '\n';
    if (unread_.size() == maxUnread_) {
        unread_.pop_front();
        ++dropped_;
    }
    unread_.push_back(std::move(line));
}

std::vector<std::string> Log::takeNew() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    // The extra place is for the dropped-lines notice.
    lines.reserve(unread_.size() + 1);
    if (dropped_ > 0) lines.push_back("(" + std::to_string(dropped_) + " log lines dropped)");
    std::move(unread_.begin(), unread_.end(), std::back_inserter(lines));
    unread_.clear();
    dropped_ = 0;
    return lines;
}

}  // namespace rt

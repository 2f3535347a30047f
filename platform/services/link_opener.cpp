/*
 * Keeps accepted links in a list that each takeNew() hands over whole and leaves empty.
 */
#include "platform/services/link_opener.h"

#include <utility>

namespace rt {

bool RecordingLinkOpener::open(const std::string& url) {
    if (url.empty()) return false;
    opened_.push_back(url);
    return true;
}

std::vector<std::string> RecordingLinkOpener::takeNew() {
    return std::exchange(opened_, {});
}

}  // namespace rt

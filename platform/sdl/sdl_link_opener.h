#pragma once
// Opens links (a store page, a web page) with the desktop's handler through SDL_OpenURL.

#include <functional>
#include <string>

#include "platform/services/link_opener.h"

namespace rt::sdl {

class SdlLinkOpener final : public LinkOpener {
  public:
    using LogFn = std::function<void(const std::string&)>;
    /// `log` receives a line for every link that could not be opened.
    explicit SdlLinkOpener(LogFn log) : log_(std::move(log)) {}

    /// Refuses an empty url; otherwise asks the desktop to open it.
    bool open(const std::string& url) override;

  private:
    LogFn log_;
};

}  // namespace rt::sdl

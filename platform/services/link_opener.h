#pragma once
// Opening a link (a store page, a web page) outside the game.

#include <string>
#include <vector>

namespace rt {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;

    /// Asks the platform to open url; false when it could not.
    virtual bool open(const std::string& url) = 0;
};

/// Opens nothing and remembers every link asked for; an empty url is refused.
class RecordingLinkOpener final : public LinkOpener {
  public:
    bool open(const std::string& url) override;

    /// The links opened since the previous call, in order.
    std::vector<std::string> takeNew();

  private:
    std::vector<std::string> opened_;
};

}  // namespace rt

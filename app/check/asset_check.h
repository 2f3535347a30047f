#pragma once
// The checker's test of what content asks the runtime to draw and play: every picture a node
// names (its image, its animator's states) must exist under sprites/ and decode (an SVG within
// the rasteriser's limits), every sound clip under sounds/ must exist and open, and no label may
// be longer than the runtime draws. Each file is judged once; a name that is not there gets the
// nearest known name. A folder without sprites/ (or sounds/), as the small test fixtures are, has
// its pictures (or clips) not checked.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Node;
namespace sdl {
class SpriteFiles;
}
}  // namespace rt

namespace app {

class AssetCheck {
  public:
    using Report = std::function<void(const std::string& message)>;

    explicit AssetCheck(const std::filesystem::path& contentRoot);
    ~AssetCheck();

    /// Reports the problems of the pictures, clip and label of `node` (not of its children).
    void checkNode(const rt::Node& node, const Report& report);

  private:
    std::string spriteProblem(const std::string& name);
    std::string clipProblem(const std::string& name);

    std::filesystem::path sounds_;
    std::unique_ptr<rt::sdl::SpriteFiles> sprites_;  // null without a sprites folder
    std::vector<std::string> spriteNames_;
    std::vector<std::string> clipNames_;
    std::string lastSpriteLog_;
    std::map<std::string, std::string> judged_;  // "sprite:NAME" / "clip:NAME" → problem or ""
};

}  // namespace app

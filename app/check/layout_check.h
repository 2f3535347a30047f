#pragma once
// The layout rules of the rooms (Map/LevelN), the scenes and the house-ad templates (Ads/):
// - every control (a button, or an object whose trigger area takes the player's drags) has a
//   hit area of at least 132 x 132 and lies no closer than 132 to another control on show with
//   it (centre to centre);
// - every control lies inside the canvas and outside the banner zone; in a room also outside the
//   top bar and the clue card, except the chrome's own controls (the placed Map/Parts/Chrome) and
//   the controls of the room's panels, which cover the whole room while open;
// - every label's text fits its box in every language, measured with the game's font;
// - every label with words in it has a text in every language (a text key found in every table,
//   or a room's clue and help lists).
// Hidden nodes are checked too (they are shown at some moment); a node scaled to 0 (a closed
// panel) is measured at its open scale 1. The house ads take only their card's close control.

#include <filesystem>
#include <string>
#include <vector>

namespace rt {
class Registry;
}

namespace app {

class TextFit;

struct LayoutFinding {
    std::string file;  // relative to the content root
    int room = 0;      // N for Map/LevelN.json, 0 for anything else
    std::string line;  // "file: node PATH: message"
};

/// Runs the layout rules on every room, scene and ad template under `root`.
std::vector<LayoutFinding> checkLayout(const std::filesystem::path& root,
                                       const rt::Registry& registry, TextFit& fit);

/// The room numbers listed in a file, one a line (blank lines and "#" comments skipped); a line
/// that is not a room number 1 … 42 is a problem.
std::vector<int> readRoomList(const std::filesystem::path& file,
                              std::vector<std::string>& problems);

}  // namespace app

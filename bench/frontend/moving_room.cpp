/*
 * Gives the same pulsing square to both compared programs: as an animated node in a copied Play
 * scene, and as a motion line appended to a dumped layout. The two halves are tied by the square's
 * unusual colour, which is how the layout's line is recognised, and by one shared pulse strength.
 */
#include "bench/frontend/moving_room.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace bench {

namespace fs = std::filesystem;

namespace {

// The square's colour, which nothing else in the game has: its line in the layout is found by it.
constexpr const char* kSquareColour = "#123456";
constexpr float kSquareRgb[3] = {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f};
constexpr float kPulse = 0.05f;  // as the generated animated screen's pictures

}  // namespace

// "scenes" is made as a real folder and Play.json as a real file, because writing through a link
// would change the original content. `copy` must not already hold the links, since create_symlink
// throws on an existing name.
void makeMovingRoomContent(const fs::path& content, const fs::path& copy) {
    fs::create_directories(copy / "scenes");
    for (const auto& e : fs::directory_iterator(content))
        if (e.path().filename() != "scenes")
            fs::create_symlink(e.path(), copy / e.path().filename());
    for (const auto& e : fs::directory_iterator(content / "scenes"))
        if (e.path().filename() != "Play.json")
            fs::create_symlink(e.path(), copy / "scenes" / e.path().filename());
    std::ifstream in(content / "scenes" / "Play.json");
    nlohmann::json play = nlohmann::json::parse(in);
    nlohmann::json square = {
        {"name", "PulsingSquare"},
        {"pos", {-500, -900}},
        {"size", {24, 24}},
        {"image", {{"color", kSquareColour}}},
        {"animator",
         {{"params", {{"int", 1}}},
          {"states", {{"1", {{"spin", 0}, {"pulse", kPulse}, {"shake", 0}}}}}}},
    };
    play["nodes"][0]["children"].push_back(square);
    std::ofstream(copy / "scenes" / "Play.json") << play.dump(1);
}

bool pulseTheSquare(const fs::path& layout) {
    std::ifstream in(layout);
    std::string line;
    // Counts only drawn items (pic, text, btext), as the motion line refers to an item by this
    // index and not by its line in the file.
    int index = 0, found = -1;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, sprite;
        words >> kind;
        if (kind != "pic" && kind != "text" && kind != "btext") continue;
        float v[9] = {};
        words >> sprite;
        for (float& x : v) words >> x;  // CX CY W H ROT R G B A
        // The tolerance is about half a colour step (1/255 is roughly 0.0039), so rounded decimals
        // match but a neighbouring shade does not: 0x12 is 0.0706, and 0.071 passes.
        const bool square =
            kind == "pic" && sprite == "-" && std::fabs(v[5] - kSquareRgb[0]) < 0.002f &&
            std::fabs(v[6] - kSquareRgb[1]) < 0.002f && std::fabs(v[7] - kSquareRgb[2]) < 0.002f;
        if (square) found = index;
        ++index;
    }
    if (found < 0) return false;
    // The numbers after the index are spin, pulse and shake, as in the scene's animator: item 12
    // gives "motion 12 0 0.05 0". Each call appends another line.
    std::ofstream(layout, std::ios::app) << "motion " << found << " 0 " << kPulse << " 0\n";
    return true;
}

}  // namespace bench

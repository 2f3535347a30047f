/*
 * Builds one test screen in two forms at once: a JSON scene for the engine and a layout for the
 * bare SDL program. Each background, picture or text is written to both streams in the same step,
 * so the two stay in the same order. Scene positions count from the centre of 1080 x 1920 with y
 * upwards, layout positions from the top left of 540 x 960 with y downwards.
 */
#include "bench/frontend/generated_screens.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

Screen makeScreen(const fs::path& content, bool animated) {
    std::vector<std::string> sprites;
    for (const char* kind : {"btn_round_", "button_", "icon_"})
        for (auto& e : fs::directory_iterator(content / "sprites/ui"))
            if (e.path().filename().string().rfind(kind, 0) == 0)
                sprites.push_back("ui/" + e.path().stem().string());
    // Directory order is unspecified; sorting gives the same screen on every run.
    std::sort(sprites.begin(), sprites.end());
    std::ostringstream scene, layout;
    scene << "{\"nodes\": [{\"name\": \"Canvas\", \"size\": [1080, 1920], \"children\": [\n";
    layout << "sprites " << (content / "sprites").string() << "\nfont "
           << (content / "fonts" / "DejaVuSans.ttf").string() << "\nwindow 540 960\n";
    const float scale = 0.5f;  // 540 x 960 window
    // Has to equal the item's position in the layout, since motion lines refer to it.
    int index = 0;
    // The animator state of item `index` and the same motion for the bare program.
    auto motion = [&](float spin, float pulse, float shake, std::ostringstream& node) {
        if (!animated) return;
        node << ", \"animator\": {\"params\": {\"int\": 1}, \"states\": {\"1\": {\"spin\": " << spin
             << ", \"pulse\": " << pulse << ", \"shake\": " << shake << "}}}";
        layout << "motion " << index << ' ' << spin << ' ' << pulse << ' ' << shake << '\n';
    };
    scene << "{\"name\": \"Background\", \"size\": [1080, 1920], \"image\": {\"sprite\": "
             "\"bg/bg1\"}},\n";
    layout << "pic bg/bg1 270 480 540 960 0 1 1 1 1\n";
    ++index;
    for (int k = 1; k < 50; ++k, ++index) {
        // Five columns, ten rows: k = 7 lands at (0, 650), which is (270, 155) in the layout.
        const float x = -432 + 216.0f * (k % 5), y = 800 - 150.0f * (k / 5);
        const std::string& sprite = sprites[static_cast<size_t>(k) % sprites.size()];
        std::ostringstream node;
        node << "{\"name\": \"P" << k << "\", \"pos\": [" << x << ", " << y
             << "], \"size\": [140, 140], \"image\": {\"sprite\": \"" << sprite << "\"}";
        layout << "pic " << sprite << ' ' << 270 + x * scale << ' ' << 480 - y * scale << ' '
               << 140 * scale << ' ' << 140 * scale << " 0 1 1 1 1\n";
        // k = 10 spins at 40 degrees a second, k = 5 shakes, k = 1 pulses by 0.052.
        if (k % 10 == 0)
            motion(30.0f + k, 0, 0, node);
        else if (k % 10 == 5)
            motion(0, 0, 8, node);
        else
            motion(0, 0.05f + 0.002f * k, 0, node);
        // The node is closed only here, so that motion can still add its animator.
        scene << node.str() << "},\n";
    }
    for (int k = 0; k < 10; ++k, ++index) {
        const float y = 840 - 190.0f * k;
        const std::string words = "Phòng " + std::to_string(k + 1) + ": mở cánh cửa";
        std::ostringstream node;
        node << "{\"name\": \"T" << k << "\", \"pos\": [0, " << y
             << "], \"size\": [1000, 80], \"text\": {\"text\": \"" << words
             << "\", \"fontSize\": 44, \"color\": \"#4a3328\"}";
        // The colour is #4a3328 as fractions, such as 0x4a / 255 = 0.290196. The words come last
        // because they contain spaces.
        layout << "text " << std::lround(44 * scale) << ' ' << std::lround(1000 * scale)
               << " 0 270 " << 480 - y * scale << " 0 0.290196 0.2 0.156863 1 " << words << '\n';
        motion(0, 0.04f, 0, node);
        scene << node.str() << "}" << (k < 9 ? ",\n" : "\n");
    }
    scene << "]}]}\n";
    return {scene.str(), layout.str()};
}

}  // namespace bench

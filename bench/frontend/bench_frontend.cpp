// bench_frontend: the desktop frontend's figures, each side by side with the bare SDL program
// (bare_sdl.cpp) in the same run, on the offscreen driver and on X11 under Xvfb when Xvfb is
// installed. One line per figure, as a ratio to the bare program where the target is one:
//
//   startup       process start to the first presented frame of the menu   target <= 1.3 x bare
//   exit          process start to its end, quitting after that first frame target <= 1.2 x bare
//   screenshot    doors --screenshot of the menu (1080 x 1920) against the   target <= 1.5 x bare
//                 bare program drawing the same frame and saving it with
//                 SDL_image (offscreen only: screenshots are always taken so)
//   animated      processor time per 60 Hz frame of 50 moving pictures and    target <= 1.5 x bare
//                 10 texts; median and 99th percentile of the frames' own time
//   room          processor time per frame of room 26 (rounded panels,     target <= 1.1 x bare
//                 cards, texts) with a small square pulsing in a corner, so
//                 that every frame changes and is drawn (the bare program
//                 draws it all; doors copies what did not change from its
//                 still layer)
//   idle          processor share of a still screen over 10 seconds         target < 2 % of a core
//
//   bench_frontend [--rows FILE] [startup] [screenshot] [animated] [room] [idle]   (all if none)
//
// --rows appends every figure to FILE as a row of scripts/bench_table.py (tab-separated: figure,
// doors' value, the bare program's, unit, target, the 1-minute load average).
//
// The animated and still screens are generated here (a scene for doors and the same layout for
// the bare program) from the game's own sprites. The menu is the content's "Menu" when there is
// one, else the generated still screen. For the menu, the screenshot and the room, the bare
// program draws what doors drew (doors --dump-frame); it draws a rounded panel as a plain
// rectangle. Both programs run with the machine's own sound set-up: on these machines there is
// no sound device, so neither runs a mixer thread.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/frontend/generated_screens.h"
#include "bench/frontend/launch.h"
#include "bench/frontend/moving_room.h"

namespace {

namespace fs = std::filesystem;
using bench::median;
using bench::Outcome;

const fs::path kContent = DOORS_SOURCE_DIR "/content";
const std::vector<std::string> kParts{"startup", "screenshot", "animated", "room", "idle"};

struct Figure {
    std::string name;
    double doors, bare;
    std::string unit;
    std::string target;  // "<= 1.3 x" (of the bare program), "< 2 %" (of doors), "" for none
};

class Bench {
  public:
    Bench(fs::path dir, std::map<std::string, std::string> env, std::string driver,
          std::string rows)
        : dir_(std::move(dir)),
          env_(std::move(env)),
          driver_(std::move(driver)),
          rows_(std::move(rows)) {}

    /// Runs the parts named; all of them when none is.
    void run(const std::vector<std::string>& parts) {
        auto wanted = [&](const char* p) {
            return parts.empty() || std::find(parts.begin(), parts.end(), p) != parts.end();
        };
        if (wanted("startup")) startUp();
        if (wanted("screenshot") && driver_ == "offscreen") screenshot();
        if (wanted("animated")) animated();
        if (wanted("room")) room();
        if (wanted("idle")) idle();
    }

  private:
    Outcome doors(std::vector<std::string> extra, const fs::path& content,
                  const fs::path& data = {}) {
        std::vector<std::string> args{DOORS_EXE, "--content", content.string(), "--data",
                                      (data.empty() ? dir_ / "data" : data).string()};
        if (std::find(extra.begin(), extra.end(), "--screenshot") == extra.end())
            args.push_back("--stats");
        args.insert(args.end(), extra.begin(), extra.end());
        Outcome o = bench::launch(args, env_, dir_ / "doors.err");
        if (o.errors.find("renderer: software") != std::string::npos)
            renderer_ = "software";
        else if (o.errors.find("renderer: ") != std::string::npos)
            renderer_ = "gpu";
        if (o.code != 0) std::fprintf(stderr, "doors failed (%d):\n%s\n", o.code, o.errors.c_str());
        return o;
    }
    Outcome bare(std::vector<std::string> extra, const fs::path& layout) {
        std::vector<std::string> args{BARE_EXE,     "--layout", layout.string(),
                                      "--renderer", renderer_,  "--stats"};
        args.insert(args.end(), extra.begin(), extra.end());
        Outcome o = bench::launch(args, env_, dir_ / "bare.err");
        if (o.code != 0)
            std::fprintf(stderr, "bare_sdl failed (%d):\n%s\n", o.code, o.errors.c_str());
        return o;
    }

    void print(const Figure& f) {
        const double ratio = f.doors / f.bare;
        std::printf("frontend/%-9s %-26s doors %9.3f %-3s bare %9.3f %-3s x%.2f", driver_.c_str(),
                    f.name.c_str(), f.doors, f.unit.c_str(), f.bare, f.unit.c_str(), ratio);
        if (!f.target.empty()) {
            const double most = std::atof(f.target.c_str() + f.target.find_first_of("0123456789"));
            const bool ofRatio = f.target.back() == 'x';
            const double value = ofRatio ? ratio : f.doors;
            const bool ok = f.target[1] == '=' ? value <= most : value < most;
            std::printf("  (target %s: %s)", f.target.c_str(), ok ? "ok" : "MISSED");
        }
        std::printf("\n");
        std::fflush(stdout);
        if (rows_.empty()) return;
        double load[1] = {0};
        getloadavg(load, 1);
        if (FILE* out = std::fopen(rows_.c_str(), "a")) {
            std::fprintf(out, "frontend/%s %s\t%.6g\t%.6g\t%s\t%s\t%.2f\n", driver_.c_str(),
                         f.name.c_str(), f.doors, f.bare, f.unit.c_str(), f.target.c_str(),
                         load[0]);
            std::fclose(out);
        }
    }

    void startUp() {
        const bool realMenu = fs::exists(kContent / "scenes/Menu.json");
        const fs::path content = realMenu ? kContent : dir_ / "content";
        const std::string scene = realMenu ? "Menu" : "Still";
        const fs::path layout = dir_ / "menu_layout.txt";
        doors({"--scene", scene, "--quit-after", "0", "--dump-frame", layout.string()}, content);
        std::vector<double> d, b, dEnd, bEnd;
        for (int rep = 0; rep < 15; ++rep) {
            const Outcome od = doors({"--scene", scene, "--quit-after", "0"}, content);
            const Outcome ob = bare({"--quit-after", "0"}, layout);
            if (od.firstFrameMs && ob.firstFrameMs) {
                d.push_back(*od.firstFrameMs);
                b.push_back(*ob.firstFrameMs);
                dEnd.push_back(od.exitedMs);
                bEnd.push_back(ob.exitedMs);
            }
        }
        const std::string menu = realMenu ? "" : "(generated menu)";
        print({"startup_ms" + menu, median(d), median(b), "ms", "<= 1.3 x"});
        print({"exit_after_first_frame_ms" + menu, median(dEnd), median(bEnd), "ms", "<= 1.2 x"});
    }

    void screenshot() {
        const fs::path layout = dir_ / "shot_layout.txt", picture = dir_ / "shot.png";
        doors({"--screenshot", picture.string(), "--dump-frame", layout.string()}, kContent);
        std::vector<double> d, b;
        for (int rep = 0; rep < 7; ++rep) {
            const Outcome od = doors({"--screenshot", picture.string()}, kContent);
            const Outcome ob =
                bare({"--screenshot", picture.string(), "--renderer", "software"}, layout);
            if (od.code == 0 && ob.code == 0) {
                d.push_back(od.exitedMs);
                b.push_back(ob.exitedMs);
            }
        }
        print({"menu_screenshot_ms", median(d), median(b), "ms", "<= 1.5 x"});
    }

    void animated() {
        std::vector<double> cpu[2], med[2], p99[2];
        for (int rep = 0; rep < 3; ++rep) {
            Outcome o[2] = {doors({"--scene", "Animated", "--quit-after", "6"}, dir_ / "content"),
                            bare({"--quit-after", "6"}, dir_ / "animated_layout.txt")};
            for (int i = 0; i < 2; ++i) {
                cpu[i].push_back(o[i].stats["cpu_ms_per_frame"]);
                med[i].push_back(o[i].stats["frame_ms_median"]);
                p99[i].push_back(o[i].stats["frame_ms_p99"]);
            }
        }
        print({"animated_cpu_per_frame", median(cpu[0]), median(cpu[1]), "ms", "<= 1.5 x"});
        print({"animated_frame_median", median(med[0]), median(med[1]), "ms", ""});
        print({"animated_frame_p99", median(p99[0]), median(p99[1]), "ms", ""});
    }

    /// Room 26, entered as a player would be at that room: the store says the game is there.
    void room() {
        const fs::path content = dir_ / "moving_room", data = dir_ / "room_data";
        if (!fs::exists(content)) bench::makeMovingRoomContent(kContent, content);
        const fs::path script = dir_ / "room26.txt";
        std::ofstream(script) << "setpref LevelLock 26\nsetpref Level 26\n";
        if (bench::launch({DRIVER_EXE, "--content", kContent.string(), "--data", data.string(),
                           script.string()},
                          env_, dir_ / "driver.err")
                .code != 0) {
            std::fprintf(stderr, "doors-driver cannot put the game in room 26\n");
            return;
        }
        const fs::path layout = dir_ / "room_layout.txt";
        doors({"--scene", "Play", "--quit-after", "0", "--dump-frame", layout.string()}, content,
              data);
        if (!bench::pulseTheSquare(layout)) {
            std::fprintf(stderr, "the pulsing square is not in room 26's frame\n");
            return;
        }
        // Its target is close to the yardstick: five runs, for a median that holds still.
        std::vector<double> cpu[2];
        for (int rep = 0; rep < 5; ++rep) {
            Outcome o[2] = {doors({"--scene", "Play", "--quit-after", "5"}, content, data),
                            bare({"--quit-after", "5"}, layout)};
            for (int i = 0; i < 2; ++i) cpu[i].push_back(o[i].stats["cpu_ms_per_frame"]);
        }
        print({"room26_cpu_per_frame", median(cpu[0]), median(cpu[1]), "ms", "<= 1.1 x"});
    }

    void idle() {
        Outcome d = doors({"--scene", "Still", "--quit-after", "11"}, dir_ / "content");
        Outcome b = bare({"--idle", "--quit-after", "11"}, dir_ / "still_layout.txt");
        print({"idle_cpu_10s", d.stats["cpu_percent"], b.stats["cpu_percent"], "%", "< 2 %"});
    }

    fs::path dir_;
    std::map<std::string, std::string> env_;
    std::string driver_;
    std::string rows_;
    std::string renderer_ = "software";
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> parts;
    std::string rows;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rows" && i + 1 < argc) {
            rows = argv[++i];
        } else if (std::find(kParts.begin(), kParts.end(), a) != kParts.end()) {
            parts.push_back(a);
        } else {
            std::printf(
                "usage: bench_frontend [--rows FILE] [startup] [screenshot] [animated] [room] "
                "[idle]\n");
            return a == "--help" ? 0 : 2;
        }
    }
    const fs::path dir =
        fs::temp_directory_path() / ("doors_frontend_bench_" + std::to_string(getpid()));
    fs::create_directories(dir / "content/scenes");
    fs::create_symlink(kContent / "sprites", dir / "content/sprites");
    fs::create_symlink(kContent / "fonts", dir / "content/fonts");  // doors draws with these
    for (bool animated : {true, false}) {
        bench::Screen s = bench::makeScreen(kContent, animated);
        std::ofstream(dir / "content/scenes" / (animated ? "Animated.json" : "Still.json"))
            << s.sceneJson;
        std::ofstream(dir / (animated ? "animated_layout.txt" : "still_layout.txt")) << s.layout;
    }
    // The machine's own sound set-up (none here): neither program runs a mixer thread.
    std::map<std::string, std::string> base{{"SDL_AUDIODRIVER", ""}};

    auto offscreen = base;
    offscreen["SDL_VIDEODRIVER"] = "offscreen";
    Bench(dir, offscreen, "offscreen", rows).run(parts);

    std::string display;
    if (pid_t xvfb = bench::startXvfb(display)) {
        auto x11 = base;
        x11["SDL_VIDEODRIVER"] = "x11";
        x11["DISPLAY"] = display;
        Bench(dir, x11, "x11", rows).run(parts);
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    } else {
        std::printf("frontend/x11       skipped: Xvfb is not installed (Debian package xvfb)\n");
    }
    fs::remove_all(dir);
    return 0;
}

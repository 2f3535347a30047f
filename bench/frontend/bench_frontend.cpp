// bench_frontend: the desktop frontend's figures, each side by side with the bare SDL program
// (bare_sdl.cpp) in the same run, on the offscreen driver and on X11 under Xvfb when Xvfb is
// installed. One line per figure, as a ratio to the bare program where the target is one:
//
//   start-up      process start to the first presented frame of the menu   target <= 1.3 x bare
//   animated      processor time per 60 Hz frame of 50 moving pictures and    target <= 1.5 x bare
//                 10 texts; median and 99th percentile of the frames' own time
//   idle          processor share of a still screen over 10 seconds         target < 2 % of a core
//
//   bench_frontend [startup] [animated] [idle]      (all three when none is named)
//
// The animated and still screens are generated here (a scene for doors and the same layout for
// the bare program) from the game's own sprites. The menu is the content's "Menu" when there is
// one, else the generated still screen; the bare program draws what doors drew on that first
// frame (doors --dump-frame). Both programs run with the machine's own sound set-up: on these
// machines there is no sound device, so neither runs a mixer thread.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kContent = DOORS_SOURCE_DIR "/content";

struct Outcome {
    int code = -1;
    std::optional<double> firstFrameMs;  // measured here, from spawn to the line's arrival
    std::map<std::string, double> stats;
    std::string errors;
};

/// Runs a program with extra environment settings (an empty value unsets), timing the
/// "first-frame" line and reading the "stats" line of its output.
Outcome launch(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               const fs::path& errFile) {
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        if (!env.count(kv.substr(0, kv.find('=')))) envs.push_back(kv);
    }
    for (auto& [k, v] : env)
        if (!v.empty()) envs.push_back(k + "=" + v);
    std::vector<char*> envp, argv;
    for (auto& kv : envs) envp.push_back(kv.data());
    envp.push_back(nullptr);
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    Outcome out;
    const auto spawned = Clock::now();
    pid_t pid = 0;
    const bool started =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string pending;
    char buf[4096];
    for (;;) {
        if (!started) break;
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        const auto now = Clock::now();
        pending.append(buf, static_cast<size_t>(n));
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
            const std::string line = pending.substr(0, nl);
            if (line.rfind("first-frame", 0) == 0 && !out.firstFrameMs)
                out.firstFrameMs = std::chrono::duration<double, std::milli>(now - spawned).count();
            if (line.rfind("stats ", 0) == 0) {
                std::istringstream words(line.substr(6));
                for (std::string w; words >> w;)
                    if (auto eq = w.find('='); eq != std::string::npos)
                        out.stats[w.substr(0, eq)] = std::atof(w.c_str() + eq + 1);
            }
        }
    }
    close(fds[0]);
    if (started) {
        int status = 0;
        waitpid(pid, &status, 0);
        out.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    out.errors = text.str();
    return out;
}

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

/// The screens measured: a room's background and 49 pictures of the game's interface over it,
/// and 10 text lines. Animated, every one of them moves in every frame: most pulse (scale), a
/// few shake or spin (rotation, which SDL's software renderer makes costly), the texts pulse.
struct Screen {
    std::string sceneJson;
    std::string layout;  // for the bare program
};

Screen makeScreen(bool animated) {
    std::vector<std::string> sprites;
    for (const char* kind : {"btn_round_", "button_", "icon_"})
        for (auto& e : fs::directory_iterator(kContent / "sprites/ui"))
            if (e.path().filename().string().rfind(kind, 0) == 0)
                sprites.push_back("ui/" + e.path().stem().string());
    std::sort(sprites.begin(), sprites.end());
    std::ostringstream scene, layout;
    scene << "{\"nodes\": [{\"name\": \"Canvas\", \"size\": [1080, 1920], \"children\": [\n";
    layout << "sprites " << (kContent / "sprites").string() << "\nfont "
           << (kContent / "fonts" / "DejaVuSans.ttf").string() << "\nwindow 540 960\n";
    const float scale = 0.5f;  // 540 x 960 window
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
        const float x = -432 + 216.0f * (k % 5), y = 800 - 150.0f * (k / 5);
        const std::string& sprite = sprites[static_cast<size_t>(k) % sprites.size()];
        std::ostringstream node;
        node << "{\"name\": \"P" << k << "\", \"pos\": [" << x << ", " << y
             << "], \"size\": [140, 140], \"image\": {\"sprite\": \"" << sprite << "\"}";
        layout << "pic " << sprite << ' ' << 270 + x * scale << ' ' << 480 - y * scale << ' '
               << 140 * scale << ' ' << 140 * scale << " 0 1 1 1 1\n";
        if (k % 10 == 0)
            motion(30.0f + k, 0, 0, node);
        else if (k % 10 == 5)
            motion(0, 0, 8, node);
        else
            motion(0, 0.05f + 0.002f * k, 0, node);
        scene << node.str() << "},\n";
    }
    for (int k = 0; k < 10; ++k, ++index) {
        const float y = 840 - 190.0f * k;
        const std::string words = "Phòng " + std::to_string(k + 1) + ": mở cánh cửa";
        std::ostringstream node;
        node << "{\"name\": \"T" << k << "\", \"pos\": [0, " << y
             << "], \"size\": [1000, 80], \"text\": {\"text\": \"" << words
             << "\", \"fontSize\": 44, \"color\": \"#4a3328\"}";
        layout << "text " << std::lround(44 * scale) << ' ' << std::lround(1000 * scale)
               << " 0 270 " << 480 - y * scale << " 0 0.290196 0.2 0.156863 1 " << words << '\n';
        motion(0, 0.04f, 0, node);
        scene << node.str() << "}" << (k < 9 ? ",\n" : "\n");
    }
    scene << "]}]}\n";
    return {scene.str(), layout.str()};
}

struct Figure {
    std::string name;
    double doors, bare;
    double targetRatio;  // 0: no ratio target
    std::string unit;
};

void print(const std::string& driver, const Figure& f) {
    const double ratio = f.doors / f.bare;
    std::printf("frontend/%-9s %-26s doors %9.3f %-3s bare %9.3f %-3s x%.2f", driver.c_str(),
                f.name.c_str(), f.doors, f.unit.c_str(), f.bare, f.unit.c_str(), ratio);
    if (f.targetRatio > 0)
        std::printf("  (target <= x%.1f: %s)", f.targetRatio,
                    ratio <= f.targetRatio ? "ok" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
}

/// Starts Xvfb on a free display; its pid, or 0 when there is no Xvfb.
pid_t startXvfb(std::string& display) {
    std::string exe;
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (access((d + "/Xvfb").c_str(), X_OK) == 0) exe = d + "/Xvfb";
    if (exe.empty()) return 0;
    for (int n = 90; n < 100; ++n) {
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
        display = ":" + std::to_string(n);
        std::vector<std::string> args{exe,         display, "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool ok =
            posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!ok) return 0;
        for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
            usleep(50000);
        return pid;
    }
    return 0;
}

class Bench {
  public:
    Bench(fs::path dir, std::map<std::string, std::string> env, std::string driver)
        : dir_(std::move(dir)), env_(std::move(env)), driver_(std::move(driver)) {}

    /// Runs the parts named (startup, animated, idle); all of them when none is.
    void run(const std::vector<std::string>& parts) {
        auto wanted = [&](const char* p) {
            return parts.empty() || std::find(parts.begin(), parts.end(), p) != parts.end();
        };
        if (wanted("startup")) startUp();
        if (wanted("animated")) animated();
        if (wanted("idle")) idle();
    }

  private:
    Outcome doors(std::vector<std::string> extra, const fs::path& content) {
        std::vector<std::string> args{
            DOORS_EXE, "--content", content.string(), "--data", (dir_ / "data").string(),
            "--stats"};
        args.insert(args.end(), extra.begin(), extra.end());
        Outcome o = launch(args, env_, dir_ / "doors.err");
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
        Outcome o = launch(args, env_, dir_ / "bare.err");
        if (o.code != 0)
            std::fprintf(stderr, "bare_sdl failed (%d):\n%s\n", o.code, o.errors.c_str());
        return o;
    }

    void startUp() {
        const bool realMenu = fs::exists(kContent / "scenes/Menu.json");
        const fs::path content = realMenu ? kContent : dir_ / "content";
        const std::string scene = realMenu ? "Menu" : "Still";
        const fs::path layout = dir_ / "menu_layout.txt";
        doors({"--scene", scene, "--quit-after", "0", "--dump-frame", layout.string()}, content);
        std::vector<double> d, b;
        for (int rep = 0; rep < 15; ++rep) {
            if (auto t = doors({"--scene", scene, "--quit-after", "0"}, content).firstFrameMs)
                d.push_back(*t);
            if (auto t = bare({"--quit-after", "0"}, layout).firstFrameMs) b.push_back(*t);
        }
        print(driver_, {realMenu ? "startup_ms" : "startup_ms(generated menu)", median(d),
                        median(b), 1.3, "ms"});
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
        print(driver_, {"animated_cpu_per_frame", median(cpu[0]), median(cpu[1]), 1.5, "ms"});
        print(driver_, {"animated_frame_median", median(med[0]), median(med[1]), 0, "ms"});
        print(driver_, {"animated_frame_p99", median(p99[0]), median(p99[1]), 0, "ms"});
    }

    void idle() {
        Outcome d = doors({"--scene", "Still", "--quit-after", "11"}, dir_ / "content");
        Outcome b = bare({"--idle", "--quit-after", "11"}, dir_ / "still_layout.txt");
        const double dp = d.stats["cpu_percent"], bp = b.stats["cpu_percent"];
        std::printf("frontend/%-9s %-26s doors %9.3f %%   bare %9.3f %%   (target < 2 %%: %s)\n",
                    driver_.c_str(), "idle_cpu_10s", dp, bp, dp < 2 ? "ok" : "MISSED");
        std::fflush(stdout);
    }

    fs::path dir_;
    std::map<std::string, std::string> env_;
    std::string driver_;
    std::string renderer_ = "software";
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> parts(argv + 1, argv + argc);
    for (const std::string& p : parts)
        if (p != "startup" && p != "animated" && p != "idle") {
            std::printf("usage: bench_frontend [startup] [animated] [idle]\n");
            return p == "--help" ? 0 : 2;
        }
    const fs::path dir =
        fs::temp_directory_path() / ("doors_frontend_bench_" + std::to_string(getpid()));
    fs::create_directories(dir / "content/scenes");
    fs::create_symlink(kContent / "sprites", dir / "content/sprites");
    for (bool animated : {true, false}) {
        Screen s = makeScreen(animated);
        std::ofstream(dir / "content/scenes" / (animated ? "Animated.json" : "Still.json"))
            << s.sceneJson;
        std::ofstream(dir / (animated ? "animated_layout.txt" : "still_layout.txt")) << s.layout;
    }
    // The machine's own sound set-up (none here): neither program runs a mixer thread.
    std::map<std::string, std::string> base{{"SDL_AUDIODRIVER", ""}};

    auto offscreen = base;
    offscreen["SDL_VIDEODRIVER"] = "offscreen";
    Bench(dir, offscreen, "offscreen").run(parts);

    std::string display;
    if (pid_t xvfb = startXvfb(display)) {
        auto x11 = base;
        x11["SDL_VIDEODRIVER"] = "x11";
        x11["DISPLAY"] = display;
        Bench(dir, x11, "x11").run(parts);
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    } else {
        std::printf("frontend/x11       skipped: Xvfb is not installed (Debian package xvfb)\n");
    }
    fs::remove_all(dir);
    return 0;
}

// The three screens as the desktop game draws them (doors --screenshot under SDL's offscreen
// driver): the menu, the room select and room 1 show their pictures where the content puts
// them, in both languages. Colours are the palette's (content/sprites/README.md).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/run_doors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace contenttest {
namespace {

namespace fs = std::filesystem;

// Channels are ints rather than bytes, so that subtracting two of them can go below zero before
// std::abs is taken.
struct Rgb {
    int r, g, b;
};

// Takes 0xRRGGBB and masks each channel, so anything above the low 24 bits is dropped: 0xee8b6a
// gives 238, 139, 106.
Rgb hex(unsigned v) {
    return {static_cast<int>(v >> 16 & 0xff), static_cast<int>(v >> 8 & 0xff),
            static_cast<int>(v & 0xff)};
}

// The buffer holds exactly '#', six digits and the closing zero, which is enough because hex()
// keeps channels within 0 to 255.
std::string text(Rgb c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

/// A colour of the palette at a canvas point.
struct Spot {
    // Goes into the failure message, so it names the thing a person would look for in the picture.
    const char* what;
    // Canvas units as in Shot::at(): the centre is (0, 0) and y grows upwards. One single pixel is
    // read here, so the point belongs well inside a flat patch of colour, away from outlines.
    float x, y;
    unsigned colour;
};

/// One run of `doors --screenshot` in a folder of its own, and the picture it wrote.
class Shot {
  public:
    /// `after`: the seconds run after the script, before the picture is taken.
    Shot(const std::string& language, const std::vector<std::string>& script,
         const std::string& after = "1") {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // apart the shots of one process, two of which can be alive at once.
        folder_ = fs::temp_directory_path() / ("doors_content_shot_" + std::to_string(getpid()) +
                                               "_" + std::to_string(runs_++));
        fs::create_directories(folder_);
        // The data folder lies inside this shot's own folder, so nothing one run stores there
        // reaches the next. DOORS_SOURCE_DIR has to be a string literal, as it is joined to
        // "/content" by the preprocessor's literal pasting.
        std::vector<std::string> args{"--content",    DOORS_SOURCE_DIR "/content",
                                      "--data",       (folder_ / "data").string(),
                                      "--lang",       language,
                                      "--screenshot", (folder_ / "shot.png").string(),
                                      "--after",      after};
        // With an empty script the option is left out altogether, and the picture is of the screen
        // the game starts on.
        if (!script.empty()) {
            // The stream lives in this block alone, so the script is flushed and closed before
            // run() starts the game that reads it.
            std::ofstream out(folder_ / "script.txt");
            for (const auto& line : script) out << line << '\n';
            args.insert(args.end(), {"--script", (folder_ / "script.txt").string()});
        }
        // Fills errors_ as well as the code, so problem() can quote what the game logged.
        code_ = run(args);
        // A missing or unreadable picture leaves shot_ null. The constructor does not fail the
        // test itself; problem() tells the caller.
        if (SDL_Surface* raw = IMG_Load((folder_ / "shot.png").c_str())) {
            // Brings whatever format the PNG loads as to one 32-bit word a pixel, with red, green
            // and blue in the low 24 bits. at() reads the words directly and depends on this. The
            // conversion makes a new surface, so the loaded one is freed here and the new one in
            // the destructor.
            shot_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Shot() {
        if (shot_) SDL_FreeSurface(shot_);
        // The overload with an error code does not throw when the folder cannot be removed, which
        // matters in a destructor.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // A copy would free the same surface and remove the same folder a second time.
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    /// Empty when the run exited 0 and wrote a full-size picture, else what went wrong.
    std::string problem() const {
        // The checks go from cause to effect: a run that failed is reported by its exit code and
        // log even when the picture is missing too.
        if (code_ != 0) return "doors exited " + std::to_string(code_) + ": " + errors_;
        if (!shot_) return "no picture was written: " + errors_;
        // at() maps points with fixed numbers and does not check bounds, so a picture of another
        // size must be turned down here. Tests assert that problem() is empty before they read a
        // colour; that also rules out a null surface.
        if (shot_->w != 1080 || shot_->h != 1920)
            return "the picture is " + std::to_string(shot_->w) + " x " + std::to_string(shot_->h);
        return {};
    }
    const std::string& errors() const { return errors_; }

    /// The colour at canvas point (x, y): origin at the centre, y up.
    Rgb at(float x, float y) const {
        // Half the width and half the height move the origin to the top left corner, and y is
        // flipped: (-30, 50) is column 510, row 910. Valid points have x from -540 up to but not
        // including 540, and y from 960 down to but not including -960.
        const int px = static_cast<int>(x + 540), py = static_cast<int>(960 - y);
        // The pitch is the length of a row in bytes and may include padding, so the row step is
        // pitch / 4 words and not the width.
        const Uint32 v = static_cast<const Uint32*>(shot_->pixels)[py * (shot_->pitch / 4) + px];
        return hex(v & 0xffffff);
    }

    // Uses EXPECT and not ASSERT, so one run reports all the spots that are wrong.
    void expectSpots(const std::vector<Spot>& spots) const {
        for (const Spot& s : spots) {
            const Rgb got = at(s.x, s.y), want = hex(s.colour);
            // Each channel may be off by up to 10, the bound included. For 0xee8b6a a pixel
            // #e4956a still passes (228 against 238, 149 against 139), while #e38b6a is 11 short
            // in red and fails.
            const bool near = std::abs(got.r - want.r) <= 10 && std::abs(got.g - want.g) <= 10 &&
                              std::abs(got.b - want.b) <= 10;
            EXPECT_TRUE(near) << s.what << " at (" << s.x << ", " << s.y << "): " << text(got)
                              << ", expected " << text(want);
        }
    }

    /// How many pixels differ from the same pixel of `other` by more than a rounding.
    long pixelsDifferentFrom(const Shot& other) const {
        long n = 0;
        // Samples every second pixel both ways, 540 columns by 960 rows. Starting at 959 gives the
        // odd rows 1 to 1919; y = -960 would already be one row below the picture.
        for (float y = 959; y > -960; y -= 2)
            for (float x = -540; x < 540; x += 2) {
                const Rgb a = at(x, y), b = other.at(x, y);
                // A pixel counts once however many channels differ, and a difference of 4 or less
                // in all three counts as equal.
                if (std::abs(a.r - b.r) > 4 || std::abs(a.g - b.g) > 4 || std::abs(a.b - b.b) > 4)
                    ++n;
            }
        return n;
    }

    /// How many different colours a band of the picture holds (a blank band holds one).
    size_t coloursIn(float top, float bottom) const {
        // Colours are packed into one number because Rgb has no ordering for a set. They are
        // compared exactly, so two shades one step apart count as two.
        std::set<Uint32> seen;
        // Steps three units both ways, with the top row included and the bottom one left out. The
        // band 480 to 400 reads 27 rows, from 480 to 402, of 354 points each. Because it counts
        // colours and knows no letters, the same check serves both languages.
        for (float y = top; y > bottom; y -= 3)
            for (float x = -530; x < 530; x += 3) {
                const Rgb c = at(x, y);
                seen.insert(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
            }
        return seen.size();
    }

  private:
    // Keeps the log in errors_ and hands back the exit code; the constructor calls it once, after
    // the script is written.
    int run(const std::vector<std::string>& args) {
        const testsupport::DoorsRun r = testsupport::runDoors(DOORS_EXE, args);
        errors_ = r.errors;
        return r.code;
    }

    // Shared by all shots of the process and never reset, so a folder name is not used twice
    // within it.
    static inline int runs_ = 0;
    fs::path folder_;
    // Stays at a failing value until the game has run.
    int code_ = -1;
    std::string errors_;
    // Owned by the shot; null when no picture could be loaded or converted.
    SDL_Surface* shot_ = nullptr;
};

// The wait lets the room select take over from the menu before the picture is taken or the next
// press is sent. The shot's default second runs on top of it.
const std::vector<std::string> kToSelect{"press Play", "wait 1.2"};
// Starts with the same two lines as kToSelect, then presses the tile of room 1, the one room open
// in a fresh game.
const std::vector<std::string> kToRoom1{"press Play", "wait 1.2", "press 1", "wait 0.5"};

/// Every text the screen drew has its glyphs and is precomposed: the frontend logs the ones
/// that are not.
void expectTextsDrawable(const Shot& shot) {
    // Both checks look for words in the frontend's log, so these words must stay in step with its
    // messages. The whole log is printed on failure, since it names the text at fault.
    EXPECT_EQ(shot.errors().find("no glyph"), std::string::npos) << shot.errors();
    EXPECT_EQ(shot.errors().find("precomposed"), std::string::npos) << shot.errors();
}

// The parameter is the language code handed to --lang. The suite has no state of its own: each
// test makes its own Shot.
class Screens : public ::testing::TestWithParam<const char*> {};

// An empty script leaves the game on the menu. The door's two panels are checked apart, so a door
// drawn too short or in the wrong place shows up.
TEST_P(Screens, MenuShowsTheDoorTheTitleAndTheSwitches) {
    Shot shot(GetParam(), {});
    // Comparing with "" instead of testing empty() prints the reason on failure. It has to be an
    // ASSERT: going on would read pixels from a surface that may be null.
    ASSERT_EQ(shot.problem(), "");
    shot.expectSpots({{"the play door's upper panel", -30, 50, 0xee8b6a},
                      {"the play door's lower panel", -30, -220, 0xee8b6a},
                      {"the emblem's door", 0, 700, 0xee8b6a},
                      {"a wall stripe", -500, 300, 0xf1dcbd},
                      {"the floor", -450, -850, 0xb9784a},
                      {"the sound switch", -390, -690, 0x6fafa8}});
    EXPECT_GT(shot.coloursIn(480, 400), 8u) << "the title is drawn";
    expectTextsDrawable(shot);
}

// Depends on the fresh data folder, as saved progress would open more tiles.
TEST_P(Screens, SelectShowsRoomOneOpenAndTheRestLocked) {
    Shot shot(GetParam(), kToSelect);
    ASSERT_EQ(shot.problem(), "");
    // Tiles 1 and 2 are read at the same height, so their colours differ by state and not by
    // position. Room 21's height is written as a sum and comes to -404.
    shot.expectSpots({{"room 1's tile, open", -360, 730, 0xc96a4d},
                      {"room 2's tile, locked", -70, 730, 0x9a8f86},
                      {"room 21's tile, locked", 220, -468 + 64, 0x9a8f86},
                      {"the wall", -500, -300, 0xf6e7cf},
                      {"the first page's dot, lit", -36, -596, 0x4a3328}});
    EXPECT_GT(shot.coloursIn(930, 820), 8u) << "the title is drawn";
    expectTextsDrawable(shot);
}

// Shows the room untouched: the key still lies on the tray and the chain still hangs across the
// door.
TEST_P(Screens, RoomOneShowsTheChainedDoorAndTheKeyOnTheTray) {
    Shot shot(GetParam(), kToRoom1);
    ASSERT_EQ(shot.problem(), "");
    shot.expectSpots({{"the door leaf", -30, -10, 0xee8b6a},
                      {"the chain across the door", 0, -150, 0xc9bfb4},
                      {"the padlock on the door frame", 235, -255, 0xf4c25b},
                      {"the key on the tray", -395, -630, 0xf4c25b},
                      {"the tray", 200, -700, 0xb9784a}});
    // The clue's band and the title's band below do not overlap, so neither text can stand in for
    // the other.
    EXPECT_GT(shot.coloursIn(740, 620), 8u) << "the clue is written on its card";
    EXPECT_GT(shot.coloursIn(910, 830), 8u) << "the title and the top controls are drawn";
    expectTextsDrawable(shot);
}

/// A room entered from the main menu with the rooms before it passed, and what it must show.
struct RoomShot {
    // Serves as the tile to press, the LevelLock value and the label in failure messages.
    int room;
    // What must be visible before anything in the room is touched, so "shut", "not lit" and
    // "empty" are starting states.
    std::vector<Spot> spots;
};

// Room 1 is left to its own test. In these rooms the first spot is the closed door leaf at one
// fixed point, the same as in room 1; the others belong to the room's puzzle. When a room's
// picture moves, its points here have to move with it.
const std::vector<RoomShot> kRoomShots = {
    {2,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the yellow book over the lock's first window", -150, 388, 0xf4c25b},
      {"the lock's brass face between its windows", -100, 250, 0xf4c25b},
      {"an empty window of the lock", -88, 258, 0xfff6e6},
      {"a red book on the top left shelf", -505, 480, 0xee8b6a}}},
    {3,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the wheel lock's face", -258, 230, 0x6fafa8},
      {"the square over the first wheel", -175, 464, 0xfff6e6},
      {"the label of the square row's first volume", -508, 66, 0xfff6e6},
      {"the gap the square row's lost volume left", -437, 80, 0xb7866c},
      {"the tray", 0, -700, 0xb9784a}}},
    {4,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the lamp, not lit", 0, 228, 0xc2c2bd},
      {"the plate above the door", -100, 352, 0xf4c25b},
      {"the red button on the tray", 70, -604, 0xee8b6a},
      {"the tray", 400, -700, 0xb9784a}}},
    {5,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the lamp, not lit", 0, 228, 0xc2c2bd},
      {"the bolt's rod in the catch", -250, -168, 0xf4c25b},
      {"the catch", -345, -163, 0xc9bfb4},
      {"the rust on the catch", -315, -201, 0xa9553c},
      {"the oil can on the tray", 200, -660, 0x6fafa8},
      {"the bolt's track", 100, -150, 0x9a8f86},
      {"the tray", 0, -700, 0xb9784a}}},
    {6,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the painting", -390, 420, 0x9cc3de},
      {"the nightstand's drawer", -380, -380, 0xd9a066},
      {"the jar", 352, 230, 0xa8c49a},
      {"the lock's red window frame", -204, 284, 0xee8b6a},
      {"the lock's teal window frame", -100, 284, 0x6fafa8},
      {"the lock's yellow window frame", 4, 284, 0xf4c25b},
      {"the lock's purple window frame", 108, 284, 0xb592be},
      {"the circle over the red window", -156, 388, 0xee8b6a},
      {"the square over the purple window", 156, 388, 0xb592be}}},
    {7,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the bee where its trail starts", -138, 278, 0xf4c25b},
      {"the yellow star the bee reaches first", 10, 303, 0xf4c25b},
      {"the teal triangle it reaches second", 150, 372, 0x6fafa8},
      {"the red cap of the circle button", -380, 304, 0xee8b6a},
      {"the tray", 0, -700, 0xb9784a}}},
    {8,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the circle on the first clock's tag", -390, 260, 0xfff6e6},
      {"the first clock's wooden rim", -390, 300, 0xb9784a},
      {"the repair book's cover on the desk", 330, -62, 0xee8b6a}}},
    {9,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the dark glass over the dead board", 0, 362, 0x3d332d},
      {"the winder's brass plate", 440, 300, 0xd99f3a},
      {"a tile switched with the tapped one on the rule plate", -324, 390, 0xffe9a8},
      {"a tile the tap leaves dark on the rule plate", -375, 441, 0x7d736b},
      {"the tray", 0, -700, 0xb9784a}}},
    {10,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the watering list", -400, 356, 0xf6e7cf},
      {"an empty slot of the code", -160, 336, 0xfff6e6},
      {"the striped pot on the floor", -440, -420, 0xee8b6a}}},
    {11,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the upper half of the note, pinned", -295, 150, 0xf6e7cf},
      {"the lower half of the note on the tray", 300, -600, 0xf6e7cf},
      {"the lock's brass face", 0, 470, 0xf4c25b},
      {"the first wheel's rim", -255, 420, 0xc9bfb4}}},
    {12,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the stacked crates over the bricks", -380, -120, 0xd9a066}}},
    {13,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the shadow sheet", 450, 200, 0xfff6e6},
      {"the puppet trunk", -385, -400, 0xc96a4d},
      {"the letter lock's middle wheel", 0, 470, 0xc9bfb4}}},
    {14,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the tag on the apple crate", -372, -400, 0x3d706c},
      {"the slate of sums", 0, 480, 0x3d706c},
      {"the pear of the first sum", -300, 480, 0xa8c49a}}},
    {15,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the bare notice board", -385, -20, 0xd9a066},
      {"the band of the rolled poster on the tray", 300, -630, 0xee8b6a},
      {"the star dial's knob", -390, 400, 0xee8b6a}}},
    {16,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the first lantern's dark glass", -375, 410, 0x6e9cc0},
      {"the keeper's log on the barrel", -390, -140, 0x3d706c},
      {"the lanterns' shelf", 0, 300, 0xb9784a}}},
    {17,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the boiler", -385, -200, 0x6fafa8},
      {"the clasp of the toolbox", 385, -150, 0xf4c25b},
      {"the knob panel", 0, 400, 0x9a8f86}}},
    {18,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the flash on the switch box's cover", 0, 365, 0xf4c25b},
      {"the empty card reader", 385, 250, 0xc9bfb4},
      {"the key card on the tray", -300, -630, 0xfff6e6},
      {"a lit pane of the window", -415, 362, 0xffe9a8}}},
    {19,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the vent cover", -330, 420, 0xc9bfb4},
      {"the shape lock's first window, blank", 390, 415, 0xfff6e6},
      {"the shape lock's plate", 390, 190, 0xd99f3a}}},
    {20,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the wheel lock over the door", 0, 255, 0x9a8f86},
      {"the torch on the tray", -330, -600, 0x6fafa8},
      {"the dark cellar wall", -450, -100, 0x6c574b}}},
    {21,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the cupboard's left door, shut", -410, 420, 0xd9a066},
      {"the cupboard's right door, shut", -270, 300, 0xd9a066},
      {"the recipe book's cover on the chest", -400, -70, 0xa8c49a},
      {"an empty slot of the code", 120, 380, 0xfff6e6}}},
    {22,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the postmaster's card", -440, 110, 0xfbe7c6},
      {"a letter's paper", -80, 470, 0xfff6e6},
      {"the star stamp", 60, 480, 0xee8b6a},
      {"the chest of drawers", -440, -400, 0xd9a066},
      {"the plate of the code's slots", -258, 255, 0x4a3328}}},
    {23,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the map's paper", 0, 450, 0xf6e7cf},
      {"the map's frame", -145, 330, 0x4a3328},
      {"a wheel's window on the tray", 60, -630, 0xfff6e6}}},
    {24,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the tapestry's cloth", -300, 130, 0xb592be},
      {"the woven leaf", -440, 250, 0xa8c49a},
      {"the shutter over the symbol box", 350, 420, 0xd9a066},
      {"the padlock", 340, 50, 0xf4c25b}}},
    {25,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the dust sheet on the wall", -300, 300, 0xc9bfb4},
      {"the trunk", -360, -400, 0xb9784a},
      {"the plate of the code's slots", 285, 371, 0x4a3328}}},
    {26,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the score board's paper", 0, 490, 0xfff6e6},
      {"a card's back at the top left", -480, 420, 0x6fafa8},
      {"a card's back at the right", 480, 120, 0x6fafa8}}},
    {27,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the seed tin on the floor", -450, -380, 0x6fafa8},
      {"the padlock on the cage", -330, 85, 0xf4c25b},
      {"the sky through the window", 385, 260, 0x9cc3de}}},
    {28,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the drawing in its frame", -470, 420, 0xfff6e6},
      {"the frame around the drawing", -490, 467, 0xb9784a},
      {"the light switch", 320, -40, 0xffffff}}},
    {29,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the sky in the left garden photo", -385, 430, 0x9cc3de},
      {"the sky in the right garden photo", 385, 440, 0x9cc3de},
      {"the grass in the lower garden photo", -385, 60, 0xa8c49a},
      {"the sky in the photo on the mantelpiece", 370, 235, 0x9cc3de},
      {"the plate of the code's slots", -230, 240, 0x4a3328}}},
    {30,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the basin under the tap", -307, -300, 0xfff6e6},
      {"the wall cabinet's mirror door", 300, 300, 0x9cc3de}}},
    {31,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the first balloon over its card", -420, 430, 0xee8b6a},
      {"the party board, blank", -390, -150, 0x4a3328},
      {"the present on the tray", -470, -670, 0x9cc3de}}},
    {32,
     {{"the door leaf", -30, -10, 0xee8b6a},
      {"the projector screen pulled down over the board", -90, 400, 0xffffff},
      {"a flash card's back", -410, 170, 0x9cc3de},
      {"the plate of the code's slots", 400, 400, 0x4a3328}}},
};

// Rooms 33 to 42 as the player enters them: the things each puzzle starts from.
const std::vector<RoomShot> kLateRoomShots = {
    {33,
     {{"the door leaf", -30, -10, 0xee8b6a}, {"the cloth over the mirror", -300, 250, 0xf1afae}}},
    {34,
     {{"the tailor's slip on the wall", -360, 350, 0xf6e7cf},
      {"the left cabinet, shut", -372, 40, 0xd9a066},
      {"the padlock on the right cabinet", 350, -95, 0xf4c25b},
      {"the sewing basket under the left table", -383, -419, 0xd9a066}}},
    {35,
     {{"the bonsai's stand", -330, -300, 0x8e5636},
      {"the stand's drawer, shut", -330, -170, 0xa86a43},
      {"the stand's foot on the floor", -330, -440, 0xb9784a},
      {"the wall cupboard, shut", 334, 0, 0xd9a066}}},
    {36,
     {{"the 5-litre jug's shelf", -390, -66, 0x8e5636},
      {"the 4-litre jug's shelf", 390, -70, 0x8e5636},
      {"the glass jug's shelf", 390, 262, 0x8e5636},
      {"the note pinned above the door", -95, 330, 0xf6e7cf}}},
    {37, {{"the binoculars on the balcony", -400, -230, 0x3d706c}}},
    {38,
     {{"the card reader on the wall", -440, 120, 0xc9bfb4},
      {"the reader's lamp, not lit, beside its flask", -432, 225, 0x3b4a4a},
      {"the cabinet's drawer, shut", -300, -400, 0x7fa275}}},
    {39, {{"the curtain over the window", 350, 190, 0xb592be}}},
    {40, {{"the telescope's tube", -330, -150, 0xb592be}}},
    {41, {{"the guess board", -385, 200, 0x3b4a4a}, {"the diary's shelf", 390, -40, 0x8e5636}}},
    {42,
     {{"the brass plate of the dials", 0, 470, 0xf4c25b},
      {"the dust sheet over the gallery", 390, 40, 0xfff6e6},
      {"the sea chest", -420, -370, 0xb9784a},
      {"the chest's padlock", -385, -395, 0xf4c25b},
      {"the candle on its bracket", -410, 120, 0xfff6e6}}},
};

TEST_P(Screens, RoomsShowTheirPuzzlesAroundTheDoor) {
    // Joins both tables into one list of 41 rooms, 2 to 42. Each is a separate run of the game,
    // and the whole list is run once per language.
    std::vector<RoomShot> rooms = kRoomShots;
    rooms.insert(rooms.end(), kLateRoomShots.begin(), kLateRoomShots.end());
    for (const RoomShot& r : rooms) {
        // Adds the room to the failure messages in this pass of the loop; otherwise "the door
        // leaf" could be any of the rooms.
        SCOPED_TRACE("room " + std::to_string(r.room));
        const std::string n = std::to_string(r.room);
        // The preference is set before Play is pressed, so that the room select already finds room
        // n open when it appears. For room 7 the lines are "setpref LevelLock 7", "press Play",
        // "wait 1.2", "press 7", "wait 0.5".
        Shot shot(GetParam(),
                  {"setpref LevelLock " + n, "press Play", "wait 1.2", "press " + n, "wait 0.5"});
        // Ends the whole test, so later rooms are not tried once a run gives no usable picture. A
        // wrong spot or a missing clue lets the loop go on.
        ASSERT_EQ(shot.problem(), "");
        shot.expectSpots(r.spots);
        EXPECT_GT(shot.coloursIn(740, 620), 8u) << "the clue is written on its card";
        expectTextsDrawable(shot);
    }
}

// Plays the last room through with the steps of its solution file, then looks at the screen that
// follows.
TEST_P(Screens, EndingShowsTheWayOutOpenAndTheRecord) {
    std::vector<std::string> script{
        "setpref LevelLock 42", "setpref Int3 1", "press Play", "wait 1.2", "press 42", "wait 0.5"};
    // Reading the steps from the solution keeps this test in line with the room: a changed puzzle
    // needs a change in one place.
    std::ifstream solution(DOORS_SOURCE_DIR "/content/solutions/room42.txt");
    // Lines above the marker are skipped, since the script above already leads into the room.
    bool inRoom = false;
    for (std::string line; std::getline(solution, line);) {
        // rfind with position 0 can match at the start of the line alone, so this is a prefix
        // test. The flag is set before the next check, so the marker line goes into the script as
        // well.
        if (line.rfind("# In the room.", 0) == 0) inRoom = true;
        // Lines beginning with "node" are left out of the script. Without the marker nothing is
        // added, the door stays shut and the spots below fail.
        if (inRoom && line.rfind("node", 0) != 0) script.push_back(line);
    }
    // Gives the ending time to play out after the last step; with the shot's default second that
    // makes seven.
    script.push_back("wait 6");
    Shot shot(GetParam(), script);
    ASSERT_EQ(shot.problem(), "");
    // The first spot proves an absence: sky is seen where a closed door would hide it.
    shot.expectSpots({{"the sky through the open way out, no leaf", 0, 700, 0x9cc3de},
                      {"the rising sun", 0, 480, 0xf4c25b},
                      {"the floor beside the card", -520, 60, 0xb9784a},
                      {"the record's card", -440, -300, 0xfff6e6},
                      {"the way on to the menu", 205, -640, 0xee8b6a}});
    EXPECT_GT(shot.coloursIn(100, 40), 8u) << "the title is written";
    // The band spans all three lines together, so it shows that the record is written but not that
    // each line is there.
    EXPECT_GT(shot.coloursIn(-90, -320), 8u) << "the record's three lines are written";
    expectTextsDrawable(shot);
}

// A script's "wait" runs the frames a player would see: room 39's first blind, pressed and
// waited for in the script, has rolled up exactly as far as when the same time runs after the
// script. The room's own solution gives the press and the wait.
TEST(ScriptedScreens, AScriptsWaitMovesTheAnimationsAsTheWindowWould) {
    std::vector<std::string> lines;
    std::ifstream solution(DOORS_SOURCE_DIR "/content/solutions/room39.txt");
    bool inRoom = false;
    std::string firstWait;
    // Gathers the lines up to the first wait inside the room and stops there. Waits above the
    // marker stay in the list, as they belong to the way into the room.
    for (std::string line; std::getline(solution, line) && firstWait.empty();) {
        if (line.rfind("# In the room.", 0) == 0) inRoom = true;
        // "wait " is five characters long, so "wait 0.4" leaves "0.4", kept as text for use both
        // in a script line and as the --after value.
        if (inRoom && line.rfind("wait ", 0) == 0)
            firstWait = line.substr(5);
        else
            lines.push_back(line);
    }
    // Without a wait both runs would get no time to compare, and the test would prove nothing.
    ASSERT_FALSE(firstWait.empty()) << "the room's solution waits for something in the room";
    std::vector<std::string> waiting = lines;
    waiting.push_back("wait " + firstWait);
    // Zero seconds after the script, so that the script's own wait is all the time this run gets.
    Shot inScript("en", waiting, "0");
    // The same lines and the same time, but spent after the script has ended. Both runs therefore
    // reach the same moment by different ways.
    Shot afterScript("en", lines, firstWait);
    ASSERT_EQ(inScript.problem(), "");
    ASSERT_EQ(afterScript.problem(), "");
    // Zero is a fair demand because pixelsDifferentFrom() already forgives small rounding
    // differences.
    EXPECT_EQ(inScript.pixelsDifferentFrom(afterScript), 0);
}

// Another language added here runs through all the Screens tests. The generator makes the code the
// test's suffix, so it may hold letters, digits and underscores but no hyphen. The ScriptedScreens
// test is not part of this and runs in English alone.
INSTANTIATE_TEST_SUITE_P(Languages, Screens, ::testing::Values("en", "vi"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace contenttest

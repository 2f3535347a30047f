// Rules that span the 42 rooms, read from the content itself: no answer code or word belongs to
// two rooms (every level record is read), and two rooms in a row never share a mechanism, as
// far as a room template tells it (the handlers its controls are bound to, by control name, and
// its draggable items and contact markers).
//
// Two mechanisms are tools every room may use and are not counted: the keypad, on which many
// rooms type what they found (the code fixes it for rooms 32 to 34 and 38 to 41), and the
// close-up, the element reveal that opens a larger view of part of a room.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/content/content_game.h"

namespace contenttest {
namespace {

using json = nlohmann::json;
using Mechanisms = std::set<std::string>;

constexpr int kRooms = 42;
const Mechanisms kSharedTools = {"keypad", "close-up"};

struct Repeat {
    int room;  // the first of the two rooms in a row
    std::string mechanism;
    std::string why;
};

// Neighbours whose shared mechanism the game's code ties to both room numbers.
const std::vector<Repeat> kFixedByCode = {
    {20, "animated reveal", "\"ani1\"/\"ani2\" play slot 6 in rooms 20 and 21"},
    {22, "magnifier", "Items level 22 and level 23 are the two magnifiers"},
};

// Repeats in rooms not yet reworked. Whoever reworks a room removes its entry; an entry that
// no longer repeats fails the test, so the list only shrinks.
const std::vector<Repeat> kNotYetReworked = {};
const std::map<std::string, std::set<int>> kAnswersNotYetReworked = {};

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        ADD_FAILURE() << "cannot read " << file;
        return json::object();
    }
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) ADD_FAILURE() << file << " is not JSON";
    return j;
}

/// What a control named `name` bound to the room controller's `handler` does, or "".
std::string mechanismOfControl(const std::string& handler, const std::string& name) {
    static const std::regex element("(back)?[1-6]"), wheel("Num[1-4]"), rolling("Num37[1-4]"),
        switches("button[1-9]"), pictures("button[1-4]"), animated("ani[12]"),
        stepped("ani[3-6]|8"), flight("ani[78]"), screws("screws[1-4]");
    const auto is = [&](const std::regex& r) { return std::regex_match(name, r); };
    if (handler == "btnLv10") return name == "Answer" ? "keypad" : "guess history";
    if (handler == "maplevel4" || handler == "maplevel5") return "dials";
    if (handler == "maplevel7") return "press sequence";
    if (handler == "maplevel8") return is(wheel) ? "knobs" : is(pictures) ? "picture buttons" : "";
    if (handler == "maplevel9") return name == "btn" ? "lights" : is(switches) ? "switches" : "";
    if (handler == "btnLv12") return "flash counts";
    if (handler == "mapLevel26") return "pairs";
    if (handler == "btnManager") {
        if (name == "level5") return "tap counter";
        if (name == "Off") return "light switch";
        if (is(rolling)) return "rolling wheels";
        if (is(wheel)) return "wheels";
        return "";
    }
    if (handler == "btnShowElement") {
        if (is(element) || name == "bonsai") return "close-up";
        if (name == "7") return "fill sweep";
        if (name == "9" || name == "11") return "lift";
        if (name == "10") return "picture turn";
        if (is(animated)) return "animated reveal";
        if (is(stepped)) return "animation step";
        if (is(flight)) return "flight";
        if (is(screws)) return "screws";
    }
    return "";
}

/// What a draggable item does in room `room`, by its drag mode and level.
std::string mechanismOfItem(int room, const json& fields) {
    static const std::map<int, std::string> byLevel = {
        {1, "drag to lock"}, {20, "torch"}, {22, "magnifier"}, {23, "magnifier"},
        {30, "fill"},        {36, "jugs"},  {38, "battery"}};
    if (room == 4) return "hold";
    if (room == 5) return "bolt";
    const int mode = fields.value("count", 0);
    if (mode < 2) return "slider";
    const auto known = byLevel.find(fields.value("level", 0));
    return known != byLevel.end() ? known->second : "drag";
}

void collect(int room, const json& node, Mechanisms& found) {
    const std::string name = node.value("name", "");
    if (node.contains("button"))
        for (const json& bound : node["button"].value("onClick", json::array())) {
            const std::string h = bound.get<std::string>();
            const std::string m = mechanismOfControl(h.substr(h.find('.') + 1), name);
            if (!m.empty()) found.insert(m);
        }
    for (const json& b : node.value("behaviours", json::array())) {
        const std::string cls = b.value("class", "");
        if (cls == "Items") found.insert(mechanismOfItem(room, b.value("fields", json::object())));
        if (cls == "Level4") found.insert("dials");
        const std::string tag = node.value("tag", "");
        if (cls == "ElementItems" && (tag == "ball" || tag == "bonsai")) found.insert(tag + "s");
    }
    for (const json& child : node.value("children", json::array())) collect(room, child, found);
}

/// The mechanisms of a room template; a pin or scissors that pops balls or trims the bonsai is
/// part of that mechanism, not a drag of its own.
Mechanisms mechanismsOf(int room, const json& roomTemplate) {
    Mechanisms found;
    collect(room, roomTemplate.value("root", json::object()), found);
    if (found.count("balls") || found.count("bonsais")) found.erase("drag");
    return found;
}

/// The answer of a level record as the player gives it: its digits, then its letters; empty
/// for a room won by its own mechanism.
std::string answerOf(const json& record) {
    std::string answer;
    if (record.value("number", 0) > 0)
        for (const json& d : record.value("targetCurrentNumber", json::array()))
            answer += std::to_string(d.get<int>());
    if (record.value("word", 0) > 0)
        for (const json& w : record.value("targetCurrentWord", json::array()))
            answer += w.get<std::string>();
    return answer;
}

/// Mechanisms shared by room r and room r + 1 (r from 1), shared tools left out.
std::vector<Repeat> neighbourRepeats(const std::vector<Mechanisms>& rooms) {
    std::vector<Repeat> repeats;
    for (size_t i = 0; i + 1 < rooms.size(); ++i)
        for (const std::string& m : rooms[i])
            if (rooms[i + 1].count(m) && !kSharedTools.count(m))
                repeats.push_back({static_cast<int>(i) + 1, m, ""});
    return repeats;
}

/// Answers given by more than one room, with their rooms (room r at index r − 1).
std::map<std::string, std::set<int>> sharedAnswers(const std::vector<std::string>& answers) {
    std::map<std::string, std::set<int>> byAnswer;
    for (size_t i = 0; i < answers.size(); ++i)
        if (!answers[i].empty()) byAnswer[answers[i]].insert(static_cast<int>(i) + 1);
    std::erase_if(byAnswer, [](const auto& entry) { return entry.second.size() < 2; });
    return byAnswer;
}

bool listed(const std::vector<Repeat>& list, const Repeat& r) {
    for (const Repeat& l : list)
        if (l.room == r.room && l.mechanism == r.mechanism) return true;
    return false;
}

std::string rooms(const std::set<int>& numbers) {
    std::string s;
    for (int n : numbers) s += (s.empty() ? "" : ", ") + std::to_string(n);
    return s;
}

TEST(RoomVariety, ReadsMechanismsAndAnswersFromTheFiles) {
    // A fixture of three rooms: pairs then wheels, wheels and a keypad, a keypad alone.
    const json pairsAndWheels = json::parse(R"({"root": {"children": [
        {"name": "btn", "button": {"onClick": ["MapLevel.mapLevel26"]}},
        {"name": "Num2", "button": {"onClick": ["MapLevel.btnManager"]}},
        {"name": "Hint", "button": {"onClick": ["MapLevel.btnManager"]}}]}})");
    const json wheelsAndKeys = json::parse(R"({"root": {"children": [
        {"name": "Num1", "button": {"onClick": ["MapLevel.btnManager"]}},
        {"name": "3", "button": {"onClick": ["MapLevel.btnShowElement"]}},
        {"name": "Answer", "button": {"onClick": ["MapLevel.btnLv10"]}}]}})");
    const json keys = json::parse(R"({"root": {"children": [
        {"name": "Answer", "button": {"onClick": ["MapLevel.btnLv10"]}},
        {"name": "5", "button": {"onClick": ["MapLevel.btnShowElement"]}}]}})");
    const std::vector<Mechanisms> three = {mechanismsOf(1, pairsAndWheels),
                                           mechanismsOf(2, wheelsAndKeys), mechanismsOf(3, keys)};
    EXPECT_EQ(three[0], (Mechanisms{"pairs", "wheels"}));
    const std::vector<Repeat> repeats = neighbourRepeats(three);
    ASSERT_EQ(repeats.size(), 1u) << "the keypad and the close-up are tools, not repeats";
    EXPECT_EQ(repeats[0].room, 1);
    EXPECT_EQ(repeats[0].mechanism, "wheels");

    const json typed = json::parse(R"({"number": 1, "targetCurrentNumber": [3, 0, 8, 5]})");
    const json word = json::parse(R"({"word": 1, "targetCurrentWord": ["L", "A", "M", "P"]})");
    const json won = json::parse(R"({"number": 0, "word": 0})");
    EXPECT_EQ(answerOf(typed), "3085");
    EXPECT_EQ(answerOf(word), "LAMP");
    const auto shared = sharedAnswers(
        {answerOf(typed), answerOf(won), answerOf(won), answerOf(word), answerOf(typed)});
    ASSERT_EQ(shared.size(), 1u) << "rooms won by their mechanism have no answer to share";
    EXPECT_EQ(shared.at("3085"), (std::set<int>{1, 5}));
}

TEST(RoomVariety, NoAnswerBelongsToTwoRooms) {
    std::vector<std::string> answers;
    for (int room = 1; room <= kRooms; ++room)
        answers.push_back(
            answerOf(readJson(kContent / "Level" / ("lv1_" + std::to_string(room) + ".json"))));
    for (const auto& [answer, inRooms] : sharedAnswers(answers))
        ADD_FAILURE() << "the answer " << answer << " is used by rooms " << rooms(inRooms);
}

TEST(RoomVariety, NoMechanismInTwoRoomsInARow) {
    std::vector<Mechanisms> all;
    for (int room = 1; room <= kRooms; ++room) {
        all.push_back(mechanismsOf(
            room, readJson(kContent / "Map" / ("Level" + std::to_string(room) + ".json"))));
    }
    const std::vector<Repeat> repeats = neighbourRepeats(all);
    for (const Repeat& r : repeats)
        if (!listed(kFixedByCode, r))
            ADD_FAILURE() << "rooms " << r.room << " and " << r.room + 1 << " both use "
                          << r.mechanism;
}

}  // namespace
}  // namespace contenttest

/*
 * Works out what the labels of a node tree show in each language by walking the tree three times.
 * The first walk gives each label with a key or literal text an entry in a map keyed by node
 * address; the second lets room behaviours overwrite or add entries for the labels they fill. The
 * last walk turns the map into a list in tree order. The order of the first two matters, since the
 * later assignment wins.
 */
#include "app/check/label_texts.h"

#include <functional>

#include "game/room/map_level.h"
#include "platform/core/node.h"

namespace app {

namespace {

void eachNode(const rt::Node& n, const std::function<void(const rt::Node&)>& fn) {
    fn(n);
    for (auto& c : n.children()) eachNode(*c, fn);
}

/// The room's own two lists: English for every language but Vietnamese, as MapLevel shows them.
LabelTexts roomText(const std::string& what, const std::vector<std::string>& languages,
                    const std::optional<std::string>& english,
                    const std::optional<std::string>& vietnamese) {
    LabelTexts t;
    t.source = LabelTexts::Source::RoomText;
    t.what = what;
    for (const std::string& code : languages)
        t.byLanguage[code] = code == "vi" ? vietnamese : english;
    return t;
}

// An index past the end and an empty string both mean "no text". With three ENG entries and two VN
// entries, help text 2 has its English but nothing for "vi", which the caller can then report.
std::optional<std::string> entry(const std::vector<std::string>& list, size_t i) {
    if (i >= list.size() || list[i].empty()) return std::nullopt;
    return list[i];
}

void addRoomTexts(const game::MapLevel& room, const std::vector<std::string>& languages,
                  std::map<const rt::Node*, LabelTexts>& out) {
    // A reference that resolves to no node is skipped. Assigning through out[] replaces an entry
    // the label's own key or text had made.
    if (const rt::Node* clue = room.txtClueHints.node())
        out[clue] =
            roomText("the clue (languageEl / languageVn)", languages,
                     room.languageEl.empty() ? std::nullopt : std::optional(room.languageEl),
                     room.languageVn.empty() ? std::nullopt : std::optional(room.languageVn));
    for (size_t i = 0; i < room.txtHelp.size(); ++i)
        if (const rt::Node* help = room.txtHelp[i].node())
            out[help] = roomText("help text " + std::to_string(i) + " (ENG / VN)", languages,
                                 entry(room.ENG, i), entry(room.VN, i));
}

}  // namespace

// Works on UTF-8 bytes and stops at the second letter. Continuation bytes (0x80 to 0xBF) and the
// lead byte 0xC2, used by signs such as "°", lie below 0xC3 and do not count. "A1" has one letter
// and gives false; "Đi" counts 0xC4 and "i" and gives true.
bool readsAsWords(const std::string& text) {
    int letters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // ASCII letters, and every multi-byte character (the accented letters of our languages)
        // counted once at its lead byte.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC3) ++letters;
        if (letters >= 2) return true;
    }
    return false;
}

std::vector<std::pair<const rt::Node*, LabelTexts>> labelTexts(const rt::Node& root,
                                                               rt::TextTables& tables) {
    const std::vector<std::string>& languages = tables.languages();
    std::map<const rt::Node*, LabelTexts> out;
    eachNode(root, [&](const rt::Node& n) {
        if (!n.label) return;
        if (!n.label->key.empty()) {
            LabelTexts t;
            t.source = LabelTexts::Source::Key;
            t.what = "key \"" + n.label->key + "\"";
            for (const std::string& code : languages) {
                const std::string* text = tables.find(code, n.label->key);
                // A language without the key still gets an entry, holding nothing, so a missing
                // translation stays visible to the caller.
                t.byLanguage[code] = text ? std::optional(*text) : std::nullopt;
            }
            out[&n] = std::move(t);
        } else if (!n.label->text.empty()) {
            LabelTexts t;
            for (const std::string& code : languages) t.byLanguage[code] = n.label->text;
            out[&n] = std::move(t);
        }
    });
    // Room texts last: they replace what the room's labels hold in content.
    eachNode(root, [&](const rt::Node& n) {
        for (auto& b : n.behaviours())
            if (auto* room = dynamic_cast<const game::MapLevel*>(b.get()))
                addRoomTexts(*room, languages, out);
    });
    // The map is ordered by address, which says nothing about the tree, so a further walk sets the
    // order. A room's label that lies outside root is never met here and drops out. The pointers
    // returned are valid only while the tree lives.
    std::vector<std::pair<const rt::Node*, LabelTexts>> inOrder;
    eachNode(root, [&](const rt::Node& n) {
        if (auto it = out.find(&n); it != out.end())
            inOrder.emplace_back(&n, std::move(it->second));
    });
    return inOrder;
}

}  // namespace app

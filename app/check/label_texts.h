#pragma once
// What each label of a content file shows in each language, for the layout rules: a label that
// names a text key shows that key's text from each language's table; a room's clue and help
// labels show the room's own English and Vietnamese lists (MapLevel); any other label shows its
// literal text in every language. Labels left empty in content are filled by the game (counters,
// key captions, slots, the room title) and are not known here.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/texts.h"

namespace rt {
class Node;
}

namespace app {

struct LabelTexts {
    enum class Source { Literal, Key, RoomText };
    Source source = Source::Literal;
    std::string what;  // the key, or the room list and index ("ENG/VN 3"), for messages
    /// Per language code: the text, or nothing when that language has none.
    std::map<std::string, std::optional<std::string>> byLanguage;
};

/// The texts of every label with something to show under `root`, in tree order.
std::vector<std::pair<const rt::Node*, LabelTexts>> labelTexts(const rt::Node& root,
                                                               rt::TextTables& tables);

/// True when a literal text reads as words (two letters or more), so that it would need a text
/// in each language; digits, symbols and a single letter (a wheel's "A", the keypad's "C") do not.
bool readsAsWords(const std::string& text);

}  // namespace app

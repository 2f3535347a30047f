#pragma once
// TextTables: the game's texts, one table per language, read from the content folder.
//
//   texts/languages.json      {"languages": ["en", "vi"]}: the languages in the order the
//                             player's language control cycles through them (append only: a
//                             stored choice is a position in this list)
//   texts/<code>/*.json       every file of a language's folder is read; each is one flat
//                             object {"key": "text"}, so several authors add their own files
//
// A label names its text by key ({"text": {"key": "menu.play"}}); the engine fills it in when
// the label is placed and again when the language changes. A table is read the first time its
// language is asked for; a missing or malformed file is reported, never fatal.

#include <map>
#include <string>
#include <vector>

namespace rt {

class TextTables {
  public:
    /// A problem found while reading the tables: the file (relative to the content root) and
    /// what is wrong with it.
    struct Problem {
        std::string file;
        std::string message;
    };
    using Table = std::map<std::string, std::string>;

    /// `contentRoot` is the content folder's path (its own string).
    explicit TextTables(std::string contentRoot);

    /// The languages of texts/languages.json, in order; empty when the file is missing.
    const std::vector<std::string>& languages();
    /// The text of `key` in `language`, or null when that table has no such key.
    const std::string* find(const std::string& language, const std::string& key);
    /// The whole table of a language (empty when it has no folder).
    const Table& table(const std::string& language);
    /// Every problem found so far.
    const std::vector<Problem>& problems() const { return problems_; }

  private:
    void readTable(const std::string& language);

    std::string root_;
    bool languagesRead_ = false;
    std::vector<std::string> languages_;
    std::map<std::string, Table> tables_;
    std::vector<Problem> problems_;
};

}  // namespace rt

/*
 * Walks a content folder's JSON files in path order, sorts each into scene, template or record,
 * and gathers one-line findings. Scenes and templates are loaded through the content store and
 * walked node by node; records are parsed here and searched for bad texts. Findings collect in two
 * places, the store's own error list and found_, and run() joins them only after each file has
 * been visited, because the loads are what the walk depends on. Lastly they are grouped by file
 * into the report.
 */
#include "app/check/content_check.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/check/asset_check.h"
#include "app/check/record_check.h"
#include "app/check/suggest.h"
#include "app/check/text_check.h"
#include "app/check/wired_fields.h"
#include "platform/core/content.h"
#include "platform/core/json_limits.h"
#include "platform/core/registry.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Paths come back relative with forward slashes, which the "scenes/" prefix test in checkFile
// relies on. A folder that cannot be opened gives an empty list, and an error midway ends the walk
// with what was found so far. Directory iteration has no fixed order, so sorting is what makes the
// report repeatable.
std::vector<std::string> jsonFiles(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            out.push_back(fs::relative(it->path(), root, ec).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// Expects a name ending in ".json", as jsonFiles returns: the five characters are cut without
// looking, so "Map/Level1.json" gives "Map/Level1".
std::string withoutExtension(const std::string& rel) {
    return rel.substr(0, rel.size() - 5);
}

/// Every text inside a JSON value with its place ("/hint/2"), for the text check.
void eachText(const json& v, const std::string& where,
              const std::function<void(const std::string&, const std::string&)>& fn) {
    // Numbers, booleans and null match none of the branches and end the recursion. Object keys
    // serve only to build the place; they are not passed to fn.
    if (v.is_string()) fn(where, v.get_ref<const std::string&>());
    if (v.is_array())
        for (size_t i = 0; i < v.size(); ++i) eachText(v[i], where + "/" + std::to_string(i), fn);
    if (v.is_object())
        for (auto& [k, e] : v.items()) eachText(e, where + "/" + k, fn);
}

// Good for a single run(): the report is moved out at its end, and found_ and checked_ keep
// growing while it works.
class Checker {
  public:
    Checker(const fs::path& root, const rt::Registry& registry)
        : root_(root),
          registry_(registry),
          store_(root, registry),
          assets_(root),
          wholeGame_(fs::exists(root / "scenes/Play.json")) {}

    CheckReport run() {
        if (!fs::is_directory(root_)) {
            report_.problems.push_back(root_.string() + ": not a content folder");
            return std::move(report_);
        }
        const std::vector<std::string> files = jsonFiles(root_);
        for (const std::string& rel : files) checkFile(rel);
        checkRecords(root_, [&](const std::string& file, const std::string& message) {
            add(file, "", message);
        });
        std::vector<std::string> templates;
        for (const std::string& rel : files) templates.push_back(withoutExtension(rel));
        // Per file: the loader's findings first (they explain why something checked later may
        // be missing), then what the class checks and the text check found.
        std::vector<Found> all;
        for (const rt::ContentError& e : store_.errors())
            all.push_back({e.file, withSuggestion(e.text(), registry_, templates)});
        all.insert(all.end(), found_.begin(), found_.end());
        // The sort must be stable: it compares file names only, so the loader's findings stay
        // ahead of the others for the same file just because they were put into the list first.
        std::stable_sort(all.begin(), all.end(),
                         [](const Found& a, const Found& b) { return a.file < b.file; });
        for (Found& f : all) report_.problems.push_back(std::move(f.line));
        return std::move(report_);
    }

  private:
    void checkFile(const std::string& rel) {
        // rfind with position 0 matches only at the start of the path. Dropping those 7 characters
        // and the extension turns "scenes/Play.json" into the scene name "Play".
        if (rel.rfind("scenes/", 0) == 0) {
            ++report_.scenes;
            checkPrototype(store_.scene(withoutExtension(rel.substr(7))));
            return;
        }
        json doc;
        try {
            std::ifstream in(root_ / rel, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // Depth is measured on the raw text, before anything is parsed, so a file over the
            // limit never becomes a json value. The same limit bounds how deep eachText recurses
            // over a record.
            if (rt::jsonNestingDepth(text.str()) > rt::kContentDepthLimit) {
                add(rel, "",
                    "nested deeper than " + std::to_string(rt::kContentDepthLimit) + " levels");
                return;
            }
            doc = json::parse(text.str());
            for (const std::string& where : rt::zeroNumbersBeyondFloat(doc))
                add(rel, "", "the number at " + where + " is too large for a float");
        } catch (const json::exception& e) {
            // A file that cannot be read ends here too, since its empty text is not valid JSON.
            // Returning now keeps it out of the template and record counts.
            add(rel, "", std::string("malformed JSON: ") + e.what());
            return;
        }
        if (doc.is_object() && doc.contains("root")) {
            ++report_.templates;
            checkPrototype(store_.templ(withoutExtension(rel)));
            return;
        }
        ++report_.records;
        if (!doc.is_object()) {
            add(rel, "", "must be a JSON object (a template needs a \"root\")");
            return;
        }
        // The line is built directly instead of through add(), because the place is a path inside
        // the JSON value and not a node path.
        eachText(doc, "", [&](const std::string& where, const std::string& text) {
            if (auto p = textProblem(text); !p.empty())
                found_.push_back({rel, rel + ": entry " + where + ": " + p});
        });
    }

    void checkPrototype(const rt::Prototype* proto) {
        // A null prototype adds nothing here; run() takes the loader's errors from the store. The
        // set is keyed by address, so a prototype handed out twice is walked and reported once.
        if (!proto || !checked_.insert(proto).second) return;
        for (auto& root : proto->roots) checkNode(proto->file, *root);
    }

    // Handles one node, then its children, so findings within a file follow the tree. The asset
    // check looks at the given node alone and depends on this recursion to reach the rest.
    void checkNode(const std::string& file, const rt::Node& n) {
        const std::string path = n.path();
        if (n.label)
            if (auto p = textProblem(n.label->text); !p.empty()) add(file, path, "text: " + p);
        assets_.checkNode(n, [&](const std::string& msg) { add(file, path, msg); });
        for (auto& b : n.behaviours()) checkBehaviour(file, path, *b);
        for (auto& c : n.children()) checkNode(file, *c);
    }

    void checkBehaviour(const std::string& file, const std::string& path, const rt::Behaviour& b) {
        const rt::ClassInfo* info = registry_.find(b.className());
        if (!info) return;
        const std::string cls = b.className();
        if (info->check) {
            // An exception from one class's check becomes a finding, so the remaining checks still
            // run; messages it reported before throwing are kept.
            try {
                info->check(b, [&](std::string msg) { add(file, path, cls + ": " + msg); });
            } catch (const std::exception& e) {
                add(file, path, cls + ": its content check failed: " + e.what());
            }
        }
        if (wholeGame_)
            checkWiredFields(*info, b, [&](const std::string& msg) { add(file, path, msg); });
        // Node references are not followed: the nodes they name are checked where they stand.
        const rt::NodeWriter noNodes = [](const rt::Node&) { return json(nullptr); };
        // Reading a field as JSON lets eachText reach strings nested in lists and objects. The
        // null written for a node reference is skipped there. The inner place is dropped, so the
        // message names just class and field.
        for (const rt::FieldInfo& f : info->fields)
            eachText(f.read(b, noNodes), "", [&](const std::string&, const std::string& text) {
                if (auto p = textProblem(text); !p.empty())
                    add(file, path, cls + "." + f.name + ": " + p);
            });
    }

    // The file is held beside the finished line because run() sorts by it.
    struct Found {
        std::string file;
        std::string line;
    };
    void add(const std::string& file, const std::string& node, const std::string& msg) {
        found_.push_back({file, rt::ContentError{file, node, msg}.text()});
    }

    fs::path root_;
    const rt::Registry& registry_;
    rt::ContentStore store_;
    AssetCheck assets_;
    bool wholeGame_;  // the game's content (with its play scene), not a small test folder
    std::set<const rt::Prototype*> checked_;
    std::vector<Found> found_;
    CheckReport report_;
};

}  // namespace

CheckReport checkContent(const fs::path& root, const rt::Registry& registry) {
    return Checker(root, registry).run();
}

}  // namespace app

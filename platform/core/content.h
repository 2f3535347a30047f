#pragma once
// Content files: scenes ("scenes/Menu.json", a list of root nodes), templates ("Map/Level3.json",
// one root node) and text resources ("Level/lv1_3.json"). A file is parsed once into a
// prototype: a node tree with its behaviours made and wired, never alive itself; the engine
// places copies of it. Every problem is reported with the file and the node's path.
//
// Node JSON: name, id (a local id that references "#id" point at), tag, active, pos, scale,
// rotation, size, stretch, sizeDelta, image, text, button, animator, audio, body, trigger,
// pages, behaviours [{class, fields}], children; a label's text by key: "text": {"key": K}
// (texts.h); or {"template": "Path", ...overrides} to place
// a copy of another template. References: "#id", a path from a root ("Canvas/Panel/#2"), or
// "@Path" for a template itself (a field holding a template to copy).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/texts.h"

namespace rt {

class Registry;

struct ContentError {
    std::string file;
    std::string node;  // path of the node inside the file, empty for file-level errors
    std::string message;
    std::string text() const;
};

/// A parsed content file.
struct Prototype {
    std::string file;  // relative to the content root
    std::vector<std::unique_ptr<Node>> roots;
};

class ContentStore {
  public:
    using LogFn = std::function<void(const std::string&)>;
    /// `root` is the content folder's path (its own string: the header needs no <filesystem>).
    ContentStore(std::string root, const Registry& registry, LogFn log = {});
    ~ContentStore();

    const std::string& root() const { return root_; }
    /// The scene named `name` (content/scenes/NAME.json), or null when it is missing or broken.
    const Prototype* scene(const std::string& name);
    /// The template at `path` ("Map/Level3"), or null.
    const Prototype* templ(const std::string& path);
    /// The text resource at `path` ("Level/lv1_3", a .json or .txt file), or nothing.
    std::optional<std::string> text(const std::string& path) const;

    /// Every problem found so far, in the order found.
    const std::vector<ContentError>& errors() const { return errors_; }
    const Registry& registry() const { return registry_; }
    /// The texts of every language (texts/<code>/*.json).
    TextTables& texts() { return texts_; }

  private:
    friend class PrototypeLoader;
    /// Loads `file`, a path relative to the root, once per `key`.
    const Prototype* load(const std::string& key, const std::string& file, bool scene);
    void report(ContentError e);

    std::string root_;
    const Registry& registry_;
    LogFn log_;
    std::map<std::string, std::unique_ptr<Prototype>> cache_;  // null entry: failed to load
    std::vector<std::string> loading_;                         // guards template cycles
    std::vector<ContentError> errors_;
    TextTables texts_;
};

/// Copies a subtree: parts, behaviours (through the registry) and references inside the copy
/// pointed at the copies. The copy is detached and not alive.
std::unique_ptr<Node> cloneTree(const Node& original, const Registry& registry);
/// Copies the roots of a scene as one whole: references from one root into another point at
/// the copies too, so a controller wired to "#canvas" gets the live canvas.
std::vector<std::unique_ptr<Node>> cloneForest(const std::vector<std::unique_ptr<Node>>& roots,
                                               const Registry& registry);

}  // namespace rt

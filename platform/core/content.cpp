/*
 * Turns JSON scene and template files into prototypes, which are node trees kept in memory for
 * later use. scene() and templ() both go through ContentStore::load, which answers from cache_
 * when it can, refuses cycles and excessive depth, parses the text and hands it to a
 * PrototypeLoader made for that one file. A node that places a template calls back into the store,
 * so loads nest, and loading_ holds the keys of the files in progress. Problems go to report() and
 * reading goes on where it can, so one run can list many errors and a prototype may come back with
 * parts left out.
 */
#include "platform/core/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/json_limits.h"
#include "platform/core/registry.h"
#include "platform/core/utf8_text.h"

namespace rt {

using nlohmann::json;

// Builds one line such as "scenes/menu.json: node Root/Play: message". The node part is left out
// for errors that concern the file as a whole.
std::string ContentError::text() const {
    std::string out = file;
    if (!node.empty()) out += ": node " + node;
    return out + ": " + message;
}

namespace {

// Each placed template adds at most kContentDepthLimit / 2 node levels; this bounds the depth of
// any tree built from content, so walks that recurse over it stay shallow.
constexpr std::size_t kTemplateNestingLimit = 8;

// Reads in binary mode so that the bytes reach the parser unchanged. An empty file gives an empty
// string, while nullopt means the file could not be opened; callers rely on that difference.
std::optional<std::string> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

/// Parses one content file into a prototype in two passes: first the nodes, their parts and
/// behaviours, then the references (fields, button targets, paged views) once every node of
/// the file exists.
class PrototypeLoader : public WireContext {
  public:
    // A loader serves a single file: its ids, pending references and roots belong to that file, so
    // a nested template gets a loader of its own. The store is held by reference and must outlive
    // the loader.
    PrototypeLoader(ContentStore& store, std::string file)
        : store_(store), file_(std::move(file)) {}

    // Returns a prototype even on failure, but then with no roots, which is why callers test
    // roots.empty() as well as null. A scene may have several roots, a template has one.
    std::unique_ptr<Prototype> load(const json& doc, bool scene) {
        auto proto = std::make_unique<Prototype>();
        proto->file = file_;
        if (!doc.is_object()) {
            error("", "the file must hold a JSON object");
            return proto;
        }
        if (scene) {
            const json* nodes = doc.contains("nodes") ? &doc["nodes"] : nullptr;
            if (!nodes || !nodes->is_array()) {
                error("", "a scene needs a \"nodes\" list");
                return proto;
            }
            // One bad entry does not stop the scene: build() reports it and returns null, and the
            // remaining nodes are still read.
            for (auto& n : *nodes)
                if (auto node = build(n, nullptr)) proto->roots.push_back(std::move(node));
        } else {
            if (!doc.contains("root") || !doc["root"].is_object()) {
                error("", "a template needs a \"root\" object");
                return proto;
            }
            if (auto node = build(doc["root"], nullptr)) proto->roots.push_back(std::move(node));
        }
        // Must be set before the pending steps run, because path references and handlers without a
        // target search the tree through this pointer.
        roots_ = &proto->roots;
        // Steps run in the order they were queued. A step must not queue another one, since
        // growing pending_ here would invalidate the loop's iterator.
        for (auto& p : pending_) p();
        return proto;
    }

    // Looks up a reference in one of three forms: "#id" for an id declared in this file, "@path"
    // for a template's root, or names joined by slashes starting at a root. On failure it returns
    // null and puts the reason in err, leaving the caller to report it with its own context.
    Node* resolve(const std::string& ref, std::string& err) override {
        if (ref.empty()) {
            err = "empty reference";
            return nullptr;
        }
        if (ref[0] == '#') {
            auto it = ids_.find(ref.substr(1));
            if (it == ids_.end()) err = "no node with id \"" + ref.substr(1) + "\"";
            return it == ids_.end() ? nullptr : it->second;
        }
        if (ref[0] == '@') {
            // This can load another file in the middle of the second pass. The result is the root
            // of the store's shared prototype, not a clone, and the cache keeps owning it.
            const Prototype* t = store_.templ(ref.substr(1));
            if (!t || t->roots.empty()) {
                err = "template \"" + ref.substr(1) + "\" cannot be loaded";
                return nullptr;
            }
            return t->roots.front().get();
        }
        // With "Panel/#1/Icon" the parts are "Panel", "#1" and "Icon": the first root named Panel,
        // then its child number 1, then that node's child named Icon. A non-empty reference yields
        // at least one part, so parts[0] exists.
        std::vector<std::string> parts;
        std::stringstream ss(ref);
        for (std::string seg; std::getline(ss, seg, '/');) parts.push_back(seg);
        Node* cur = nullptr;
        for (auto& r : *roots_)
            if (r->name == parts[0]) {
                cur = r.get();
                break;
            }
        // The search ends at the first step that finds nothing, and the error then quotes the
        // whole path.
        for (size_t i = 1; cur && i < parts.size(); ++i) {
            const std::string& seg = parts[i];
            cur =
                isChildNumber(seg) ? cur->child(std::atoi(seg.c_str() + 1)) : cur->childNamed(seg);
        }
        if (!cur) err = "no node at path \"" + ref + "\"";
        return cur;
    }

  private:
    /// "#2" in a path: child number 2. Anything else after "#" is a name, never a number.
    static bool isChildNumber(const std::string& seg) {
        // At most nine digits may follow the "#", so the largest number is 999999999. That fits a
        // 32-bit int, and atoi in resolve() cannot overflow.
        if (seg.size() < 2 || seg.size() > 10 || seg[0] != '#') return false;
        return std::all_of(seg.begin() + 1, seg.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    void error(const std::string& node, const std::string& msg) {
        store_.report({file_, node, msg});
    }

    // Gives the path for an error about a node that has not been attached yet, when the node's own
    // path() cannot be used.
    static std::string joinPath(const Node* parent, const std::string& name) {
        return parent ? parent->path() + "/" + name : name;
    }

    // Accepts a single number or a list of two or three. The number 2 becomes (2, 2, 1) for
    // "scale" and (2, 2, 0) for other keys, so a uniform scale keeps depth at 1. A list of two
    // leaves out.z as it was, and a rejected value leaves out untouched.
    bool readVec(const json& v, Vec3& out, const std::string& where, const std::string& key) {
        if (v.is_number()) {
            float f = v.get<float>();
            out = {f, f, key == "scale" ? 1.0f : 0.0f};
            return true;
        }
        if (!v.is_array() || v.size() < 2 || v.size() > 3 || !v[0].is_number() ||
            !v[1].is_number() || (v.size() == 3 && !v[2].is_number())) {
            error(where, "\"" + key + "\" expects [x, y] or [x, y, z]");
            return false;
        }
        out.x = v[0].get<float>();
        out.y = v[1].get<float>();
        if (v.size() == 3) out.z = v[2].get<float>();
        return true;
    }

    // Shares the rules and messages of readVec and drops z, so a third number is accepted here but
    // has no effect.
    bool readVec2(const json& v, Vec2& out, const std::string& where, const std::string& key) {
        Vec3 t{out.x, out.y, 0};
        if (!readVec(v, t, where, key)) return false;
        out = {t.x, t.y};
        return true;
    }

    // Takes hexadecimal text, with or without the "#", or a list of three or four numbers. Alpha
    // is 1 when it is not given. List components are stored as written, with no division by 255.
    bool readColor(const json& v, Color& out, const std::string& where) {
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            if (!s.empty() && s[0] == '#') s = s.substr(1);
            if (s.size() != 6 && s.size() != 8) {
                error(where, "colour \"" + v.get<std::string>() + "\" is not #RRGGBB or #RRGGBBAA");
                return false;
            }
            // Reads two digits as a fraction of 255: "#FF8000" gives 255/255 = 1, 128/255 = about
            // 0.502 and 0. stoi throws when it finds no digit to convert, and as that happens
            // before the assignment, the old colour survives.
            auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
            try {
                out = {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
            } catch (...) {
                error(where, "colour \"" + v.get<std::string>() + "\" is not hexadecimal");
                return false;
            }
            return true;
        }
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
            error(where, "a colour is \"#RRGGBB\" or [r, g, b, a]");
            return false;
        }
        for (auto& c : v)
            if (!c.is_number()) {
                error(where, "colour components must be numbers");
                return false;
            }
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
               v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }

    // Common loop for the part readers: it reports keys outside the known set and passes the
    // others to fn. An unknown key is skipped alone, so a misspelt name does not lose its
    // neighbours. A new key must be added both to the reader's known set and to its callback.
    template <class F>
    void eachKey(const json& obj, const std::string& where, const std::string& what,
                 const std::set<std::string>& known, F&& fn) {
        if (!obj.is_object()) {
            error(where, "\"" + what + "\" must be an object");
            return;
        }
        for (auto& [k, v] : obj.items()) {
            if (!known.count(k)) {
                error(where, "unknown key \"" + k + "\" in \"" + what + "\"");
                continue;
            }
            fn(k, v);
        }
    }

    // Returns ok after reporting a mismatch, so readers can chain it in a condition. The test of
    // the key name has to come first in that chain; otherwise the value of some other key would be
    // reported as having the wrong type.
    bool typeOk(const json& /*value*/, bool ok, const std::string& where, const std::string& key,
                const char* expect) {
        if (!ok) error(where, "\"" + key + "\" expects " + expect);
        return ok;
    }

    // Changes just the keys that are present and valid. The view passed in may come from a cloned
    // template, and what the file does not mention keeps its value.
    void readImage(const json& j, ImageView& im, const std::string& w) {
        eachKey(j, w, "image",
                {"sprite", "color", "fill", "fillMethod", "fillFromEnd", "corner", "raycast",
                 "preserveAspect"},
                [&](const std::string& k, const json& v) {
                    if (k == "sprite" && typeOk(v, v.is_string(), w, k, "a picture name"))
                        im.sprite.name = v.get<std::string>();
                    if (k == "color") readColor(v, im.color, w);
                    if (k == "fill" && typeOk(v, v.is_number(), w, k, "a number"))
                        im.fill = v.get<float>();
                    if (k == "corner" && typeOk(v, v.is_number(), w, k, "a number"))
                        im.corner = v.get<float>();
                    if (k == "raycast" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        im.raycast = v.get<bool>();
                    if (k == "fillFromEnd" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        im.fillFromEnd = v.get<bool>();
                    if (k == "preserveAspect" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        im.preserveAspect = v.get<bool>();
                    if (k == "fillMethod") {
                        static const std::map<std::string, FillMethod> m{
                            {"none", FillMethod::None},
                            {"horizontal", FillMethod::Horizontal},
                            {"vertical", FillMethod::Vertical},
                            {"radial", FillMethod::Radial}};
                        // A value that is not a string is mapped to end(), so a wrong type and an
                        // unknown name share one check and one message.
                        auto it = v.is_string() ? m.find(v.get<std::string>()) : m.end();
                        if (typeOk(v, it != m.end(), w, k, "none, horizontal, vertical or radial"))
                            im.fillMethod = it->second;
                    }
                });
    }

    void readText(const json& j, TextLabel& t, const std::string& w) {
        eachKey(j, w, "text", {"text", "key", "fontSize", "color", "align", "bold"},
                [&](const std::string& k, const json& v) {
                    if (k == "text" && typeOk(v, v.is_string(), w, k, "a text")) {
                        // The normalised form is what gets stored, even when the file's spelling
                        // is reported. The label therefore holds NFC text while the message shows
                        // how to write it in the file.
                        t.text = toNfc(v.get_ref<const std::string&>());
                        if (t.text != v.get_ref<const std::string&>())
                            error(w, "text: not in precomposed form (NFC): write it as \"" +
                                         t.text + "\"");
                    }
                    if (k == "key" && typeOk(v, v.is_string(), w, k, "a text key"))
                        t.key = v.get<std::string>();
                    if (k == "fontSize" && typeOk(v, v.is_number(), w, k, "a number"))
                        t.fontSize = v.get<float>();
                    if (k == "color") readColor(v, t.color, w);
                    if (k == "bold" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        t.bold = v.get<bool>();
                    if (k == "align") {
                        // A value that is not a string becomes an empty text, which matches none
                        // of the three names and is reported like a misspelt one. readBody treats
                        // "type" the same way.
                        std::string a = v.is_string() ? v.get<std::string>() : "";
                        if (typeOk(v, a == "center" || a == "left" || a == "right", w, k,
                                   "center, left or right"))
                            t.align = a == "left"    ? TextAlign::Left
                                      : a == "right" ? TextAlign::Right
                                                     : TextAlign::Center;
                    }
                });
    }

    /// "label": "literal" or {"key": K} on a placed template: sets the text (or its key) of the
    /// node's label, or of its child 0's when the node has none.
    void readLabelOverride(const json& v, Node& node, const std::string& w) {
        // The object form must hold "key" and nothing else, so an extra member is reported instead
        // of being silently dropped.
        const bool keyed =
            v.is_object() && v.size() == 1 && v.contains("key") && v["key"].is_string();
        if (!typeOk(v, v.is_string() || keyed, w, "label", "a text or {\"key\": KEY}")) return;
        TextLabel* t = node.label ? &*node.label : nullptr;
        if (!t && node.child(0) && node.child(0)->label) t = &*node.child(0)->label;
        if (!t) return error(w, "\"label\" needs a text label on the node or its child 0");
        if (keyed) {
            t->key = v["key"].get<std::string>();
        } else {
            t->text = v.get<std::string>();
            // Drops the key that came with the template, so that the literal given here does not
            // sit beside a key meant for the old text. The keyed form leaves the old text in
            // place.
            t->key.clear();
        }
    }

    // Needs node.button to be set already, with b referring to it, because readBinding adds to the
    // button through the node.
    void readButton(const json& j, ButtonControl& b, Node& node, const std::string& w) {
        eachKey(j, w, "button", {"interactable", "enabled", "onClick"},
                [&](const std::string& k, const json& v) {
                    if (k == "interactable" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        b.interactable = v.get<bool>();
                    if (k == "enabled" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        b.enabled = v.get<bool>();
                    // Handlers are appended. On a placed template they follow the ones that were
                    // cloned with its button, and a bad entry is reported while the rest are still
                    // read.
                    if (k == "onClick" && typeOk(v, v.is_array(), w, k, "a list of handlers"))
                        for (auto& entry : v) readBinding(entry, node, w);
                });
    }

    // Checks the class and handler names at once, since the registry does not depend on the nodes,
    // and leaves the target to the second pass, when nodes further down the file exist. An entry
    // that fails the name checks adds no binding.
    void readBinding(const json& v, Node& node, const std::string& w) {
        // The deferred step keeps a position and not a pointer, because later push_back calls can
        // move the vector's elements. The position is right because the one push_back below comes
        // after the last early return.
        const size_t index = node.button->onClick.size();
        std::string handler, target;
        if (v.is_string()) {
            handler = v.get<std::string>();
        } else if (v.is_object() && v.contains("handler") && v["handler"].is_string()) {
            handler = v["handler"].get<std::string>();
            if (v.contains("target")) {
                if (!v["target"].is_string()) {
                    error(w, "a handler's target must be a node reference");
                    return;
                }
                target = v["target"].get<std::string>();
            }
        } else {
            error(w, "a handler is \"Class.handler\" or {\"handler\", \"target\"}");
            return;
        }
        auto dot = handler.find('.');
        if (dot == std::string::npos) {
            error(w, "handler \"" + handler + "\" must read Class.handler");
            return;
        }
        // Splits at the first dot: "Menu.open" gives class "Menu" and handler "open".
        std::string cls = handler.substr(0, dot), fn = handler.substr(dot + 1);
        const ClassInfo* info = store_.registry().find(cls);
        if (!info) {
            error(w, "unknown class \"" + cls + "\" in handler \"" + handler + "\"");
            return;
        }
        if (!info->handler(fn)) {
            error(w, "class " + cls + " has no handler \"" + fn + "\"");
            return;
        }
        node.button->onClick.push_back({cls, fn, {}});
        Node* self = &node;
        pending_.push_back([this, self, index, cls, target, w] {
            if (index >= self->button->onClick.size()) return;
            auto& binding = self->button->onClick[index];
            if (!target.empty()) {
                std::string err;
                Node* t = resolve(target, err);
                if (!t) return error(w, "handler target: " + err);
                // Behaviours are attached in the first pass, so this check sees them even when the
                // target is written after the button.
                if (!t->behaviourOfClass(cls))
                    return error(w, "handler target " + t->path() + " has no " + cls);
                binding.target = t;
                return;
            }
            // Without a target: the first behaviour of the class in this file, or (when the
            // file has none) the first live one in the scene at press time.
            for (auto& r : *roots_)
                if (Node* found = findWithClass(*r, cls)) {
                    binding.target = found;
                    return;
                }
        });
    }

    // Searches depth first and tests a node before its children, so a parent wins over its
    // descendants and an earlier sibling's subtree wins over a later one.
    static Node* findWithClass(Node& n, const std::string& cls) {
        if (n.behaviourOfClass(cls)) return &n;
        for (auto& c : n.children())
            if (Node* f = findWithClass(*c, cls)) return f;
        return nullptr;
    }

    void readAnimator(const json& j, AnimatorHandle& a, const std::string& w) {
        eachKey(j, w, "animator", {"enabled", "params", "states"},
                [&](const std::string& k, const json& v) {
                    if (k == "enabled" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        a.enabled = v.get<bool>();
                    if (k == "params" && typeOk(v, v.is_object(), w, k, "an object of integers"))
                        for (auto& [pk, pv] : v.items())
                            if (typeOk(pv, pv.is_number_integer(), w, pk, "an integer"))
                                a.params[pk] = pv.get<int>();
                    if (k == "states" && typeOk(v, v.is_object(), w, k, "an object of states"))
                        for (auto& [sk, sv] : v.items()) readState(sk, sv, a, w);
                });
        // Makes sure the parameter "int" exists. It runs after the keys are read and does not
        // overwrite a value from the file or from a cloned template.
        if (!a.params.count("int")) a.params["int"] = 0;
    }

    // Reads one state, whose JSON key is its integer number. The state starts from defaults and
    // replaces one stored under the same number, so a placed template must repeat the settings it
    // wants to keep from the old state.
    void readState(const std::string& key, const json& j, AnimatorHandle& a, const std::string& w) {
        int idx = 0;
        try {
            size_t used = 0;
            idx = std::stoi(key, &used);
            // stoi stops at the first character it cannot use. For "2x" it returns 2 with used =
            // 1, which differs from the length 2, so the key is refused. The throw lands in the
            // same handler as keys with no digits or out of range.
            if (used != key.size()) throw std::invalid_argument(key);
        } catch (...) {
            error(w, "animator state \"" + key + "\" must be an integer");
            return;
        }
        AnimatorState s;
        eachKey(
            j, w, "states/" + key,
            {"sprite", "offset", "rotation", "scale", "shake", "spin", "pulse", "alpha", "fadeIn"},
            [&](const std::string& k, const json& v) {
                if (k == "sprite" && typeOk(v, v.is_string(), w, k, "a picture name"))
                    s.sprite = v.get<std::string>();
                if (k == "offset") readVec(v, s.offset, w, k);
                if (k == "scale") readVec2(v, s.scale, w, k);
                auto num = [&](float& f) {
                    if (typeOk(v, v.is_number(), w, k, "a number")) f = v.get<float>();
                };
                if (k == "rotation") num(s.rotation);
                if (k == "shake") num(s.shake);
                if (k == "spin") num(s.spin);
                if (k == "pulse") num(s.pulse);
                if (k == "alpha") num(s.alpha);
                if (k == "fadeIn") num(s.fadeIn);
            });
        a.states[idx] = s;
    }

    // Like the other parts, audio given on a placed template changes the cloned source key by key
    // and does not reset it.
    void readAudio(const json& j, AudioSource& a, const std::string& w) {
        eachKey(j, w, "audio", {"clip", "loop", "mute", "playOnAwake", "volume"},
                [&](const std::string& k, const json& v) {
                    if (k == "clip" && typeOk(v, v.is_string(), w, k, "a clip name"))
                        a.clip = v.get<std::string>();
                    if (k == "loop" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        a.loop = v.get<bool>();
                    if (k == "mute" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        a.mute = v.get<bool>();
                    if (k == "playOnAwake" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        a.playOnAwake = v.get<bool>();
                    if (k == "volume" && typeOk(v, v.is_number(), w, k, "a number"))
                        a.volume = v.get<float>();
                });
    }

    void readBody(const json& j, PhysicsBody& b, const std::string& w) {
        eachKey(j, w, "body", {"type", "mass", "gravityScale"},
                [&](const std::string& k, const json& v) {
                    if (k == "mass" && typeOk(v, v.is_number(), w, k, "a number"))
                        b.mass = v.get<float>();
                    if (k == "gravityScale" && typeOk(v, v.is_number(), w, k, "a number"))
                        b.gravityScale = v.get<float>();
                    if (k == "type") {
                        std::string t = v.is_string() ? v.get<std::string>() : "";
                        if (typeOk(v, t == "static" || t == "kinematic" || t == "dynamic", w, k,
                                   "static, kinematic or dynamic"))
                            b.type = t == "static"      ? BodyType::Static
                                     : t == "kinematic" ? BodyType::Kinematic
                                                        : BodyType::Dynamic;
                    }
                });
    }

    // Both "size" and "offset" also accept a single number, which readVec2 applies to x and y
    // alike.
    void readTrigger(const json& j, TriggerArea& t, const std::string& w) {
        eachKey(j, w, "trigger", {"size", "offset", "enabled", "isTrigger"},
                [&](const std::string& k, const json& v) {
                    if (k == "size") readVec2(v, t.size, w, k);
                    if (k == "offset") readVec2(v, t.offset, w, k);
                    if (k == "enabled" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        t.enabled = v.get<bool>();
                    if (k == "isTrigger" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        t.isTrigger = v.get<bool>();
                });
    }

    // Needs node.pages to be set. The two node references are kept as text until the second pass,
    // because "content" often names a child and its pages can be counted only once it has been
    // found.
    void readPages(const json& j, Node& node, const std::string& w) {
        PagedScrollView& p = *node.pages;
        std::string content, indicator;
        eachKey(j, w, "pages",
                {"content", "indicator", "pageWidth", "startPage", "enabled", "dotOn", "dotOff"},
                [&](const std::string& k, const json& v) {
                    if (k == "content" && typeOk(v, v.is_string(), w, k, "a node reference"))
                        content = v.get<std::string>();
                    if (k == "indicator" && typeOk(v, v.is_string(), w, k, "a node reference"))
                        indicator = v.get<std::string>();
                    if (k == "pageWidth" && typeOk(v, v.is_number(), w, k, "a number"))
                        p.pageWidth = v.get<float>();
                    if (k == "startPage" && typeOk(v, v.is_number_integer(), w, k, "an integer"))
                        p.startPage = v.get<int>();
                    if (k == "enabled" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                        p.enabled = v.get<bool>();
                    if (k == "dotOn") readColor(v, p.dotOn, w);
                    if (k == "dotOff") readColor(v, p.dotOff, w);
                });
        // Page and scroll position both start from startPage; the deferred step must correct the
        // three together so that they agree.
        p.page = p.startPage;
        p.scroll = static_cast<float>(p.startPage);
        Node* self = &node;
        pending_.push_back([this, self, content, indicator, w] {
            std::string err;
            if (content.empty()) return error(w, "a paged view needs \"content\"");
            PagedScrollView& view = *self->pages;
            view.content = resolve(content, err);
            if (!view.content) error(w, "paged view content: " + err);
            const int pages = view.pageCount();
            // With no pages, startPage 0 is still accepted, because the upper bound is at least 1.
            // With 3 pages, a startPage of 5 is reported and clamped to 2, and the page and scroll
            // position follow it.
            if (view.startPage < 0 || view.startPage >= std::max(1, pages)) {
                error(w, "startPage " + std::to_string(view.startPage) + " is not one of the " +
                             std::to_string(pages) + " pages");
                view.startPage = std::clamp(view.startPage, 0, std::max(0, pages - 1));
                view.page = view.startPage;
                view.scroll = static_cast<float>(view.startPage);
            }
            if (!indicator.empty()) {
                self->pages->indicator = resolve(indicator, err);
                if (!self->pages->indicator) error(w, "paged view indicator: " + err);
            }
        });
    }

    // Creates the behaviours now and sets their fields later, because a field may refer to a node
    // or behaviour that has not been read yet. An entry with an unknown class adds nothing, and
    // its fields are not looked at.
    void readBehaviours(const json& list, Node& node, const std::string& w) {
        if (!list.is_array()) return error(w, "\"behaviours\" must be a list");
        for (auto& entry : list) {
            if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string()) {
                error(w, "a behaviour is {\"class\": NAME, \"fields\": {...}}");
                continue;
            }
            for (auto& [k, v] : entry.items())
                if (k != "class" && k != "fields")
                    error(w, "unknown key \"" + k + "\" in a behaviour");
            std::string cls = entry["class"].get<std::string>();
            const ClassInfo* info = store_.registry().find(cls);
            if (!info) {
                error(w, "unknown class \"" + cls + "\"");
                continue;
            }
            Behaviour& b = node.addBehaviour(store_.registry().make(cls));
            if (!entry.contains("fields")) continue;
            const json& fields = entry["fields"];
            if (!fields.is_object()) {
                error(w, cls + ": \"fields\" must be an object");
                continue;
            }
            for (auto& [fname, fval] : fields.items()) {
                const FieldInfo* f = info->field(fname);
                if (!f) {
                    error(w, "class " + cls + " has no field \"" + fname + "\"");
                    continue;
                }
                // The queued step uses this pointer after more behaviours may have been added to
                // the node, so addBehaviour must return a reference that stays valid as the node
                // grows.
                Behaviour* bp = &b;
                json value = fval;
                std::string field = fname;  // a structured binding cannot be captured (clang 14)
                pending_.push_back([this, bp, f, value, cls, field, w] {
                    // The loader passes itself as the context, which lets a field turn references
                    // into nodes through resolve(). An empty string means success.
                    std::string err = f->wire(*bp, value, *this);
                    if (!err.empty()) error(w, cls + "." + field + ": " + err);
                });
            }
        }
    }

    // Builds a node and, through "children", its whole subtree. Without a parent the caller
    // receives the node. With a parent the tree takes ownership first, so a null result is normal
    // there and the recursive call ignores it.
    std::unique_ptr<Node> build(const json& j, Node* parent) {
        if (!j.is_object()) {
            error(parent ? parent->path() : "", "a node must be a JSON object");
            return nullptr;
        }
        // A name that is not a string counts as missing. A placed template then keeps its root's
        // name, while a plain node is reported but stays in the tree.
        std::string name = j.contains("name") && j["name"].is_string()
                               ? j["name"].get<std::string>()
                               : std::string();
        std::unique_ptr<Node> node;
        if (j.contains("template")) {
            if (!j["template"].is_string()) {
                error(joinPath(parent, name), "\"template\" expects a template path");
                return nullptr;
            }
            std::string path = j["template"].get<std::string>();
            const Prototype* t = store_.templ(path);
            // When the template cannot be used, the node is dropped together with the children and
            // overrides written on it.
            if (!t || t->roots.empty()) {
                error(joinPath(parent, name), "template \"" + path + "\" cannot be loaded");
                return nullptr;
            }
            // Works on a copy so that the overrides below do not alter the cached prototype, which
            // other files may place too.
            node = cloneTree(*t->roots.front(), store_.registry());
            if (name.empty()) name = node->name;
        } else {
            node = std::make_unique<Node>();
        }
        node->name = name;
        Node* raw = node.get();
        // The node has to be named and attached before its path is taken, or the errors below
        // would show an incomplete path. The raw pointer stays valid because moving a unique_ptr
        // does not move the node.
        if (parent) parent->addChild(std::move(node));
        const std::string w = raw->path();
        if (name.empty()) error(w, "a node needs a \"name\"");

        static const std::set<std::string> known{
            "name",       "id",       "tag",      "active",    "pos",     "scale",
            "rotation",   "size",     "stretch",  "sizeDelta", "image",   "text",
            "button",     "animator", "audio",    "body",      "trigger", "pages",
            "behaviours", "children", "template", "sprite",    "label"};
        // nlohmann::json iterates an object's keys in sorted order, not in file order. So
        // "children" is handled before "label", which may need child 0, and "image" before
        // "sprite", whose short form therefore wins over a sprite named inside "image".
        for (auto& [k, v] : j.items()) {
            if (!known.count(k)) {
                error(w, "unknown key \"" + k + "\"");
                continue;
            }
            if (k == "id") {
                if (!typeOk(v, v.is_string(), w, k, "a text")) continue;
                std::string id = v.get<std::string>();
                // A repeated id is reported, and the node read last takes it over.
                if (ids_.count(id)) error(w, "id \"" + id + "\" is used twice");
                ids_[id] = raw;
            }
            if (k == "tag" && typeOk(v, v.is_string(), w, k, "a text"))
                raw->tag = v.get<std::string>();
            if (k == "active" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                raw->setActive(v.get<bool>());
            if (k == "pos") readVec(v, raw->localPosition, w, k);
            if (k == "scale") readVec(v, raw->localScale, w, k);
            if (k == "rotation" && typeOk(v, v.is_number(), w, k, "a number"))
                raw->rotation = v.get<float>();
            if (k == "size") readVec2(v, raw->size, w, k);
            if (k == "sizeDelta") readVec2(v, raw->sizeDelta, w, k);
            if (k == "stretch" && typeOk(v, v.is_boolean(), w, k, "true or false"))
                raw->stretch = v.get<bool>();
            // value_or copies the part that came with a template, or makes a default one, and
            // emplace puts it back. The reader then changes the given keys on top of it. The parts
            // below follow the same pattern.
            if (k == "image") readImage(v, raw->image.emplace(raw->image.value_or(ImageView{})), w);
            if (k == "text") readText(v, raw->label.emplace(raw->label.value_or(TextLabel{})), w);
            // Short forms for placed templates: "sprite" and "label" override the picture's
            // sprite and the label's text.
            if (k == "sprite" && typeOk(v, v.is_string(), w, k, "a picture name"))
                raw->image.emplace(raw->image.value_or(ImageView{})).sprite.name =
                    v.get<std::string>();
            if (k == "label") readLabelOverride(v, *raw, w);
            if (k == "button") {
                raw->button.emplace(raw->button.value_or(ButtonControl{}));
                readButton(v, *raw->button, *raw, w);
            }
            if (k == "animator")
                readAnimator(v, raw->animator.emplace(raw->animator.value_or(AnimatorHandle{})), w);
            if (k == "audio")
                readAudio(v, raw->audio.emplace(raw->audio.value_or(AudioSource{})), w);
            if (k == "body") readBody(v, raw->body.emplace(raw->body.value_or(PhysicsBody{})), w);
            if (k == "trigger")
                readTrigger(v, raw->trigger.emplace(raw->trigger.value_or(TriggerArea{})), w);
            if (k == "pages") {
                raw->pages.emplace(raw->pages.value_or(PagedScrollView{}));
                readPages(v, *raw, w);
            }
            if (k == "behaviours") readBehaviours(v, *raw, w);
            if (k == "children") {
                if (!typeOk(v, v.is_array(), w, k, "a list of nodes")) continue;
                // Recursion here is as deep as the JSON, which ContentStore::load has limited
                // before building starts.
                for (auto& c : v) build(c, raw);
            }
        }
        return node;  // null when the node went under its parent
    }

    // Receives the errors, gives access to the class registry and loads the templates that nodes
    // place or refer to.
    ContentStore& store_;
    std::string file_;
    // Ids declared in this file. Those inside a placed template are known to that template's
    // loader alone, so "#id" does not reach into it.
    std::map<std::string, Node*> ids_;
    // Steps of the second pass. They hold raw pointers to nodes and behaviours, so the tree built
    // in the first pass must stay alive and unpruned until they have run.
    std::vector<std::function<void()>> pending_;
    // Points into the prototype being loaded and is null until the first pass ends.
    std::vector<std::unique_ptr<Node>>* roots_ = nullptr;
};

// texts_ is built from the member root_ because the parameter has been moved from by then. Members
// are initialised in declaration order, so root_ must stay declared before texts_.
ContentStore::ContentStore(std::string root, const Registry& registry, LogFn log)
    : root_(std::move(root)), registry_(registry), log_(std::move(log)), texts_(root_) {}

ContentStore::~ContentStore() = default;

// The message is logged before the error is moved into errors_, since the move may empty its
// strings. Errors are collected even when no log function was given.
void ContentStore::report(ContentError e) {
    if (log_) log_("content: " + e.text());
    errors_.push_back(std::move(e));
}

// The "scene:" and "template:" prefixes keep a scene and a template of the same name apart in the
// cache and in the cycle check.
const Prototype* ContentStore::scene(const std::string& name) {
    return load("scene:" + name, (std::filesystem::path("scenes") / (name + ".json")).native(),
                true);
}

const Prototype* ContentStore::templ(const std::string& path) {
    return load("template:" + path, path + ".json", false);
}

// Tries the extensions in the order listed, so a .json file wins over a .txt file of the same
// name. The text is read from disk on every call and failure is not reported.
std::optional<std::string> ContentStore::text(const std::string& path) const {
    for (const char* ext : {".json", ".txt", ""})
        if (auto t = readFile(std::filesystem::path(root_) / (path + ext))) return t;
    return std::nullopt;
}

// Returns a pointer owned by cache_, or null when nothing could be loaded. The checks run from
// cheap to costly, and the key is in loading_ exactly while its file is being built.
const Prototype* ContentStore::load(const std::string& key, const std::string& relative,
                                    bool isScene) {
    // A cached null also ends here, so a missing or malformed file is read and reported by this
    // method once, however many nodes ask for it.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
    const std::filesystem::path rel(relative);
    const std::string file = rel.generic_string();
    // For example, if A places B and B places A, the second request for A finds its key still in
    // loading_. Nothing is cached here, because the outer load of A is unfinished and will store
    // its own result.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        report({file, "", "template places itself (a cycle of templates)"});
        return nullptr;
    }
    auto text = readFile(std::filesystem::path(root_) / rel);
    if (!text) {
        report({file, "", "file not found"});
        cache_[key] = nullptr;
        return nullptr;
    }
    // Eight files may be in progress at once, counting the scene itself; a ninth is refused. The
    // refusal is not cached because it depends on the chain of callers: the same template may load
    // well from a shallower place.
    if (loading_.size() >= kTemplateNestingLimit) {
        report({file, "",
                "templates placed inside each other more than " +
                    std::to_string(kTemplateNestingLimit) + " deep"});
        return nullptr;
    }
    json doc;
    // Measured on the text before parsing, so that an overly deep file is turned away before a
    // tree exists for build() to recurse over.
    if (const int depth = jsonNestingDepth(*text); depth > kContentDepthLimit) {
        report({file, "",
                "nested " + std::to_string(depth) + " levels deep, more than the " +
                    std::to_string(kContentDepthLimit) + " allowed; not loaded"});
        cache_[key] = nullptr;
        return nullptr;
    }
    try {
        doc = json::parse(*text);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond the double range
        report({file, "", std::string("malformed JSON: ") + e.what()});
        cache_[key] = nullptr;
        return nullptr;
    }
    // Must come before the loader runs, because the readers narrow numbers with get<float>() and
    // do not check the range themselves.
    for (const std::string& where : zeroNumbersBeyondFloat(doc))
        report({file, "", "the number at " + where + " is too large for a float; read as 0"});
    // The key stays listed through both passes, so a cycle formed by an "@" reference in a field
    // is caught as well as one formed by placed templates.
    loading_.push_back(key);
    PrototypeLoader loader(*this, file);
    auto proto = loader.load(doc, isScene);
    loading_.pop_back();
    // Taken before the move. The prototype itself stays where it is on the heap, so the pointer
    // remains good once the cache owns it.
    const Prototype* out = proto.get();
    cache_[key] = std::move(proto);
    return out;
}

}  // namespace rt

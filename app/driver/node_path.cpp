/*
 * Resolves a path by narrowing a set of nodes one segment at a time, and finds a behaviour by
 * class name. nodesAt seeds the set from the whole scene, then childIndex decides whether a later
 * segment picks by position or by name. The raw pointers returned are good only while their nodes
 * live.
 */
#include "app/driver/node_path.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/core/engine.h"

namespace app {

namespace {

std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> out;
    size_t from = 0;
    while (true) {
        size_t slash = path.find('/', from);
        // An empty path still gives one empty segment, so front() is valid for the caller; "A/"
        // gives "A" and "".
        out.push_back(path.substr(from, slash == std::string_view::npos ? slash : slash - from));
        if (slash == std::string_view::npos) return out;
        from = slash + 1;
    }
}

/// K of a "#K" segment; nothing for a plain name.
std::optional<int> childIndex(std::string_view seg) {
    if (seg.size() < 2 || seg[0] != '#') return std::nullopt;
    int k = 0;
    auto [end, ec] = std::from_chars(seg.data() + 1, seg.data() + seg.size(), k);
    // The digits must fill the segment: "#1x", "#-1" and a number too big for int are all taken as
    // names.
    if (ec != std::errc() || end != seg.data() + seg.size() || k < 0) return std::nullopt;
    return k;
}

// Testing the node's own flag is enough, because its parent has already passed into the set.
bool visible(const rt::Node& n, bool activeOnly) {
    return !activeOnly || n.activeSelf();
}

}  // namespace

std::vector<rt::Node*> nodesAt(const rt::Engine& engine, std::string_view path, bool activeOnly) {
    auto segs = segments(path);
    std::vector<rt::Node*> found;
    if (segs.front().empty()) return found;
    engine.forEachNode(activeOnly, [&](rt::Node& n) {
        if (n.name == segs.front()) found.push_back(&n);
        return true;
    });
    for (size_t i = 1; i < segs.size() && !found.empty(); ++i) {
        std::vector<rt::Node*> next;
        // K counts hidden children too, since visibility is tested after the pick.
        if (auto k = childIndex(segs[i])) {
            for (rt::Node* n : found)
                if (rt::Node* c = n->child(*k); c && visible(*c, activeOnly)) next.push_back(c);
        } else {
            for (rt::Node* n : found)
                for (auto& c : n->children())
                    if (c->name == segs[i] && visible(*c, activeOnly)) next.push_back(c.get());
        }
        found = std::move(next);
    }
    return found;
}

rt::Behaviour* liveBehaviour(const rt::Engine& engine, const std::string& className) {
    rt::Behaviour* out = nullptr;
    engine.forEachNode(true, [&](rt::Node& n) {
        for (auto& b : n.behaviours())
            if (b->className() == className && b->alive()) {
                out = b.get();
                break;
            }
        // False once one is found, so a later node cannot replace it.
        return out == nullptr;
    });
    return out;
}

}  // namespace app

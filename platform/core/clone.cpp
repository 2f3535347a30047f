/*
 * Copies node trees in two passes. copyStructure builds the new nodes and maps each original to
 * its copy; remapTree then walks the copies and passes button targets, page references and
 * behaviour fields through that map. The second pass must wait for the full map, because a
 * reference may point to a node that is copied later.
 */
#include <functional>

#include "platform/core/content.h"
#include "platform/core/registry.h"

namespace rt {

namespace {

std::unique_ptr<Node> copyStructure(const Node& src, const Registry& registry, NodeMap& map) {
    auto dst = std::make_unique<Node>(src.name);
    dst->tag = src.tag;
    dst->localPosition = src.localPosition;
    dst->localScale = src.localScale;
    dst->rotation = src.rotation;
    dst->size = src.size;
    dst->stretch = src.stretch;
    dst->sizeDelta = src.sizeDelta;
    dst->label = src.label;
    dst->image = src.image;
    dst->button = src.button;
    dst->animator = src.animator;
    dst->audio = src.audio;
    // The copied id belongs to the original's source. Zero marks it as unassigned, so the copy
    // gets an id of its own and does not share the original's mixer state.
    if (dst->audio) dst->audio->id = 0;
    dst->body = src.body;
    dst->trigger = src.trigger;
    dst->pages = src.pages;
    if (!src.activeSelf()) dst->setActive(false);
    map[&src] = dst.get();
    for (auto& b : src.behaviours()) {
        // Destroyed behaviours, and destroyed children with everything below them, are left out of
        // the copy and children's nodes get no map entry.
        if (b->destroyed()) continue;
        if (auto c = registry.copy(*b)) dst->addBehaviour(std::move(c));
    }
    for (auto& c : src.children()) {
        if (c->destroyed()) continue;
        dst->addChild(copyStructure(*c, registry, map));
    }
    return dst;
}

// Destroyed nodes are counted too, so the result may exceed the number of map entries but never
// falls short.
std::size_t treeSize(const Node& n) {
    std::size_t count = 1;
    for (auto& c : n.children()) count += treeSize(*c);
    return count;
}

void remapTree(Node& n, const Registry& registry, const NodeMap& map) {
    if (n.button)
        for (auto& binding : n.button->onClick) binding.target = mapped(map, binding.target.get());
    if (n.pages) {
        n.pages->content = mapped(map, n.pages->content.get());
        n.pages->indicator = mapped(map, n.pages->indicator.get());
    }
    for (auto& b : n.behaviours()) {
        if (const ClassInfo* info = registry.find(b->className()))
            for (auto& f : info->fields) f.remap(*b, map);
    }
    for (auto& c : n.children()) remapTree(*c, registry, map);
}

}  // namespace

std::unique_ptr<Node> cloneTree(const Node& original, const Registry& registry) {
    NodeMap map;
    map.reserve(treeSize(original));  // a large scene would otherwise rehash a dozen times
    auto copy = copyStructure(original, registry, map);
    remapTree(*copy, registry, map);
    return copy;
}

std::vector<std::unique_ptr<Node>> cloneForest(const std::vector<std::unique_ptr<Node>>& roots,
                                               const Registry& registry) {
    NodeMap map;
    std::size_t count = 0;
    for (auto& r : roots) count += treeSize(*r);
    map.reserve(count);  // a large scene would otherwise rehash a dozen times
    std::vector<std::unique_ptr<Node>> copies;
    for (auto& r : roots) copies.push_back(copyStructure(*r, registry, map));
    // Starts only after every root is copied: a button in the first tree may target a node in the
    // second.
    for (auto& c : copies) remapTree(*c, registry, map);
    return copies;
}

}  // namespace rt

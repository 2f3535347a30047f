#pragma once
// Walking a template's node tree, for the content checks of the room's behaviours.

#include <functional>

#include "platform/core/node.h"

namespace game {

/// The top of the tree that `n` is in (n itself when it has no parent).
inline const rt::Node& topOf(const rt::Node& n) {
    const rt::Node* top = &n;
    while (top->parent()) top = top->parent();
    return *top;
}

/// Calls `fn` on `n` and then on every node below it, parents before their children.
inline void eachNode(const rt::Node& n, const std::function<void(const rt::Node&)>& fn) {
    fn(n);
    for (auto& c : n.children()) eachNode(*c, fn);
}

}  // namespace game

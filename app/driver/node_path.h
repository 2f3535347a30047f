#pragma once
// Node paths and look-ups of the QA driver: "NAME" is every node of that name, "NAME/CHILD" the
// children called CHILD of those, "NAME/#K" their child number K (from 0); segments repeat
// ("Slot3/#0/#1"). The first segment is searched in the whole scene, depth first in scene order.

#include <string_view>
#include <vector>

#include <string>

namespace rt {
class Behaviour;
class Engine;
class Node;
}  // namespace rt

namespace app {

/// Every node the path names, in scene order. With `activeOnly`, hidden nodes (and anything
/// under them) are never matched, so the result holds only nodes on show.
std::vector<rt::Node*> nodesAt(const rt::Engine& engine, std::string_view path, bool activeOnly);

/// The first live behaviour of the registered class on a node on show, in scene order.
rt::Behaviour* liveBehaviour(const rt::Engine& engine, const std::string& className);

}  // namespace app

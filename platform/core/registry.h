#pragma once
// The registry of behaviour classes. Each class describes itself next to its own definition in
// one small table: its type name, its fields (wired from content by name) and its handlers
// (bound to buttons as "Class.handler"):
//
//   void GameManager::describe(rt::ClassBuilder<GameManager>& c) {
//       c.field("canvas", &GameManager::canvas)
//        .field("btnKey", &GameManager::btnKey)
//        .handler("btnManager", &GameManager::btnManager);
//   }
//
// Field types understood: int, float, bool, std::string, SpriteRef, Ref<Node>, PartRef<Part>,
// Ref<SomeBehaviour>, and std::vector of any of those (field_codec.h).
//
// This header names JSON only by its forward declaration, so that the many files that just
// hold or look up classes do not parse the JSON library; ClassBuilder and Registry::add are in
// class_builder.h, included where classes are described or registered.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/behaviour.h"

namespace rt {

class Node;

/// Resolves node references of one content file ("#id", "Root/Child/#2", "@Template/Path").
class WireContext {
  public:
    virtual ~WireContext() = default;
    /// The node a reference names, or null with `error` set.
    virtual Node* resolve(const std::string& ref, std::string& error) = 0;
};

/// Writes a node as the QA driver's node JSON.
using NodeWriter = std::function<nlohmann::json(const Node&)>;
/// Original node → its copy, for nodes inside a copied subtree.
using NodeMap = std::unordered_map<const Node*, Node*>;

inline Node* mapped(const NodeMap& m, Node* n) {
    if (!n) return nullptr;
    auto it = m.find(n);
    return it == m.end() ? n : it->second;
}

/// The table a class describes itself in: class_builder.h.
template <class T>
class ClassBuilder;

struct FieldInfo {
    std::string name;
    /// Sets the field from its content value; returns an error text, empty on success.
    std::function<std::string(Behaviour&, const nlohmann::json&, WireContext&)> wire;
    /// The field's value as JSON (nodes through the given node writer).
    std::function<nlohmann::json(const Behaviour&, const NodeWriter&)> read;
    /// Points node references into a copied subtree at the copies.
    std::function<void(Behaviour&, const NodeMap&)> remap;
};

struct HandlerInfo {
    std::string name;
    std::function<void(Behaviour&)> call;
};

/// Reports content problems of one placed behaviour: (message).
using ContentCheck = std::function<void(const Behaviour&, const std::function<void(std::string)>&)>;

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> make;
    std::function<std::unique_ptr<Behaviour>(const Behaviour&)> copy;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    ContentCheck check;

    const FieldInfo* field(const std::string& n) const;
    const HandlerInfo* handler(const std::string& n) const;
};

class Registry {
  public:
    /// Registers T under `name`; T must have `static void describe(ClassBuilder<T>&)`. Defined
    /// in class_builder.h, which the files that register classes include.
    template <class T>
    void add(const std::string& name);

    const ClassInfo* find(const std::string& name) const;
    /// A new behaviour of the named class, or null when the class is unknown.
    std::unique_ptr<Behaviour> make(const std::string& name) const;
    std::unique_ptr<Behaviour> copy(const Behaviour& b) const;
    const std::map<std::string, ClassInfo>& classes() const { return classes_; }

  private:
    std::map<std::string, ClassInfo> classes_;
};

/// Registers the runtime's own behaviours (the paged view's previous / next controls).
void registerRuntimeClasses(Registry& r);

}  // namespace rt

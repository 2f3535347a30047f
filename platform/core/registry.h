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
// Ref<SomeBehaviour>, and std::vector of any of those.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"

namespace rt {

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

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M>
    ClassBuilder& field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.wire = [member](Behaviour& b, const nlohmann::json& v, WireContext& ctx) {
            return FieldCodec<M>::wire(static_cast<T&>(b).*member, v, ctx);
        };
        f.read = [member](const Behaviour& b, const NodeWriter& w) {
            return FieldCodec<M>::read(static_cast<const T&>(b).*member, w);
        };
        f.remap = [member](Behaviour& b, const NodeMap& m) {
            FieldCodec<M>::remap(static_cast<T&>(b).*member, m);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& handler(std::string name, void (T::*fn)()) {
        info_.handlers.push_back(
            {std::move(name), [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); }});
        return *this;
    }

    /// A content check run by the checker on every placed behaviour of this class. Checks add
    /// up: a class described in several files adds one per file, and all run in the order added.
    ClassBuilder& check(std::function<void(const T&, const std::function<void(std::string)>&)> fn) {
        info_.check = [earlier = std::move(info_.check), fn](
                          const Behaviour& b, const std::function<void(std::string)>& report) {
            if (earlier) earlier(b, report);
            fn(static_cast<const T&>(b), report);
        };
        return *this;
    }

  private:
    ClassInfo& info_;
};

class Registry {
  public:
    /// Registers T under `name`; T must have `static void describe(ClassBuilder<T>&)`.
    template <class T>
    void add(const std::string& name) {
        ClassInfo info;
        info.name = name;
        info.make = [] { return std::unique_ptr<Behaviour>(new T()); };
        info.copy = [](const Behaviour& b) {
            return std::unique_ptr<Behaviour>(new T(static_cast<const T&>(b)));
        };
        ClassBuilder<T> builder(info);
        T::describe(builder);
        classes_[name] = std::move(info);
    }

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

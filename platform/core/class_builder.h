#pragma once
// ClassBuilder, the table a behaviour class describes itself in (see registry.h), and
// Registry::add. Included where a class's describe() is defined or classes are registered; the
// field codecs behind it are compiled once (field_codec.cpp), so this stays free of the JSON
// library too.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/node.h"
#include "platform/core/observer.h"
#include "platform/core/registry.h"

namespace rt {

/// Ref<B> of a behaviour class B (Ref<Node> is not one).
template <class M>
struct BehaviourRef : std::false_type {};
template <class B>
struct BehaviourRef<Ref<B>> : std::is_base_of<Behaviour, B> {
    using Class = B;
};
/// A std::vector field.
template <class M>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {};

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M>
    ClassBuilder& field(std::string name, M T::*member) {
        if constexpr (BehaviourRef<M>::value) {
            info_.fields.push_back(makeBehaviourField(std::move(name), slot(member)));
        } else if constexpr (IsList<M>::value) {
            using E = typename M::value_type;
            static_assert(!BehaviourRef<E>::value,
                          "a list of behaviour references is not a field type");
            info_.fields.push_back(FieldCodecs<E>::list(std::move(name), at(member)));
        } else {
            info_.fields.push_back(FieldCodecs<M>::one(std::move(name), at(member)));
        }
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
    template <class M>
    static FieldAt<M> at(M T::*member) {
        return [member](Behaviour& b) -> M& { return static_cast<T&>(b).*member; };
    }

    template <class B>
    static BehaviourSlot slot(Ref<B> T::*member) {
        BehaviourSlot s;
        s.get = [member](const Behaviour& o) -> Behaviour* {
            return (static_cast<const T&>(o).*member).get();
        };
        s.set = [member](Behaviour& o, Behaviour* to) {
            static_cast<T&>(o).*member = static_cast<B*>(to);
        };
        s.find = [](Node& n) -> Behaviour* { return n.get<B>(); };
        return s;
    }

    ClassInfo& info_;
};

template <class T>
void Registry::add(const std::string& name) {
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

}  // namespace rt

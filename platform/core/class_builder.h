#pragma once
// ClassBuilder, the table a behaviour class describes itself in (see registry.h), and
// Registry::add. Include this where a class's describe() is defined or classes are registered:
// it brings in the field codecs and with them the whole JSON library.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/registry.h"

namespace rt {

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

#pragma once
// How each field type is wired from content, read back as JSON and pointed at copies.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/core/observer.h"
#include "platform/core/parts.h"

namespace rt {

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

// Access to a node's part of a given type.
template <class P>
std::optional<P>& partOf(Node& n);
template <>
inline std::optional<TextLabel>& partOf(Node& n) {
    return n.label;
}
template <>
inline std::optional<ImageView>& partOf(Node& n) {
    return n.image;
}
template <>
inline std::optional<ButtonControl>& partOf(Node& n) {
    return n.button;
}
template <>
inline std::optional<AnimatorHandle>& partOf(Node& n) {
    return n.animator;
}
template <>
inline std::optional<AudioSource>& partOf(Node& n) {
    return n.audio;
}
template <>
inline std::optional<PhysicsBody>& partOf(Node& n) {
    return n.body;
}
template <>
inline std::optional<TriggerArea>& partOf(Node& n) {
    return n.trigger;
}
template <>
inline std::optional<PagedScrollView>& partOf(Node& n) {
    return n.pages;
}

template <class P>
const char* partName();
template <>
inline const char* partName<TextLabel>() {
    return "text label";
}
template <>
inline const char* partName<ImageView>() {
    return "picture";
}
template <>
inline const char* partName<ButtonControl>() {
    return "button";
}
template <>
inline const char* partName<AnimatorHandle>() {
    return "animator";
}
template <>
inline const char* partName<AudioSource>() {
    return "audio source";
}
template <>
inline const char* partName<PhysicsBody>() {
    return "physics body";
}
template <>
inline const char* partName<TriggerArea>() {
    return "trigger area";
}
template <>
inline const char* partName<PagedScrollView>() {
    return "paged view";
}

/// A reference to one part of a node (`TextLabel txtLevel`): null when the node is gone or
/// lacks the part.
template <class P>
class PartRef {
  public:
    PartRef() = default;
    PartRef(Node* n) : node_(n) {}  // NOLINT: implicit, like Ref
    P* get() const {
        Node* n = node_.get();
        if (!n) return nullptr;
        auto& p = partOf<P>(*n);
        return p ? &*p : nullptr;
    }
    P* operator->() const { return get(); }
    P& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Node* node() const { return node_.get(); }

  private:
    Ref<Node> node_;
};

template <class T, class = void>
struct FieldCodec;

template <class T>
struct ScalarCodec {
    static std::string wire(T& f, const nlohmann::json& v, WireContext&) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return "expects true or false";
        } else if constexpr (std::is_integral_v<T>) {
            // A value the field cannot hold is refused, never wrapped round.
            using Limits = std::numeric_limits<T>;
            const std::string range = "expects an integer from " + std::to_string(Limits::min()) +
                                      " to " + std::to_string(Limits::max());
            if (!v.is_number_integer()) return range;
            if (v.is_number_unsigned()
                    ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())
                    : v.get<std::int64_t>() < static_cast<std::int64_t>(Limits::min()) ||
                          v.get<std::int64_t>() > static_cast<std::int64_t>(Limits::max()))
                return range;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number()) return "expects a number";
        } else {
            if (!v.is_string()) return "expects a text";
        }
        f = v.get<T>();
        return {};
    }
    static nlohmann::json read(const T& f, const NodeWriter&) { return f; }
    static void remap(T&, const NodeMap&) {}
};

template <>
struct FieldCodec<int> : ScalarCodec<int> {};
template <>
struct FieldCodec<float> : ScalarCodec<float> {};
template <>
struct FieldCodec<double> : ScalarCodec<double> {};
template <>
struct FieldCodec<bool> : ScalarCodec<bool> {};
template <>
struct FieldCodec<std::string> : ScalarCodec<std::string> {};

template <>
struct FieldCodec<SpriteRef> {
    static std::string wire(SpriteRef& f, const nlohmann::json& v, WireContext&) {
        if (!v.is_string()) return "expects a picture name";
        f.name = v.get<std::string>();
        return {};
    }
    static nlohmann::json read(const SpriteRef& f, const NodeWriter&) { return f.name; }
    static void remap(SpriteRef&, const NodeMap&) {}
};

inline std::string wireNode(Node*& out, const nlohmann::json& v, WireContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return {};
    }
    if (!v.is_string()) return "expects a node reference";
    std::string err;
    out = ctx.resolve(v.get<std::string>(), err);
    return out ? std::string{} : err;
}

inline nlohmann::json readNode(const Node* n, const NodeWriter& w) {
    return n ? w(*n) : nlohmann::json(nullptr);
}

template <>
struct FieldCodec<Ref<Node>> {
    static std::string wire(Ref<Node>& f, const nlohmann::json& v, WireContext& ctx) {
        Node* n = nullptr;
        auto err = wireNode(n, v, ctx);
        f = n;
        return err;
    }
    static nlohmann::json read(const Ref<Node>& f, const NodeWriter& w) {
        return readNode(f.get(), w);
    }
    static void remap(Ref<Node>& f, const NodeMap& m) { f = mapped(m, f.get()); }
};

template <class P>
struct FieldCodec<PartRef<P>> {
    static std::string wire(PartRef<P>& f, const nlohmann::json& v, WireContext& ctx) {
        Node* n = nullptr;
        auto err = wireNode(n, v, ctx);
        if (!err.empty()) return err;
        if (n && !partOf<P>(*n)) return "node " + n->path() + " has no " + partName<P>();
        f = n;
        return {};
    }
    static nlohmann::json read(const PartRef<P>& f, const NodeWriter& w) {
        return readNode(f.node(), w);
    }
    static void remap(PartRef<P>& f, const NodeMap& m) { f = mapped(m, f.node()); }
};

template <class B>
struct FieldCodec<Ref<B>, std::enable_if_t<std::is_base_of_v<Behaviour, B>>> {
    static std::string wire(Ref<B>& f, const nlohmann::json& v, WireContext& ctx) {
        Node* n = nullptr;
        auto err = wireNode(n, v, ctx);
        if (!err.empty()) return err;
        if (!n) {
            f = nullptr;
            return {};
        }
        B* b = n->get<B>();
        if (!b) return "node " + n->path() + " has no behaviour of the expected class";
        f = b;
        return {};
    }
    static nlohmann::json read(const Ref<B>& f, const NodeWriter& w) {
        return f ? w(f->node()) : nlohmann::json(nullptr);
    }
    static void remap(Ref<B>& f, const NodeMap& m) {
        if (!f) return;
        Node* to = mapped(m, &f->node());
        if (to != &f->node()) f = to->template get<B>();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string wire(std::vector<T>& f, const nlohmann::json& v, WireContext& ctx) {
        if (!v.is_array()) return "expects a list";
        f.clear();
        f.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            auto err = FieldCodec<T>::wire(f[i], v[i], ctx);
            if (!err.empty()) return "entry " + std::to_string(i) + ": " + err;
        }
        return {};
    }
    static nlohmann::json read(const std::vector<T>& f, const NodeWriter& w) {
        auto out = nlohmann::json::array();
        for (const T& e : f) out.push_back(FieldCodec<T>::read(e, w));
        return out;
    }
    static void remap(std::vector<T>& f, const NodeMap& m) {
        for (T& e : f) FieldCodec<T>::remap(e, m);
    }
};

}  // namespace rt

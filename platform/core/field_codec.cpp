// The field codecs: how each field type is wired from content, read back as JSON and pointed at
// copies. Compiled here once for every field type a behaviour may hold, so that the files that
// describe classes never parse the JSON library.

#include "platform/core/field_codec.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/node.h"
#include "platform/core/part_ref.h"
#include "platform/core/parts.h"

namespace rt {

namespace {

// Each specialisation supplies the same three functions: wire returns an empty string on success
// or else the error text, read gives the JSON, and remap repoints node references. There is no
// general definition, so an unsupported field type fails to compile.
template <class T>
struct FieldCodec;

template <class T>
struct ScalarCodec {
    static std::string wire(T& f, const nlohmann::json& v, WireContext&) {
        // bool is tested first because it is an integral type too and would otherwise take the
        // integer branch.
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return "expects true or false";
        } else if constexpr (std::is_integral_v<T>) {
            // A value the field cannot hold is refused, never wrapped round.
            using Limits = std::numeric_limits<T>;
            const std::string range = "expects an integer from " + std::to_string(Limits::min()) +
                                      " to " + std::to_string(Limits::max());
            if (!v.is_number_integer()) return range;
            // Unsigned and signed integers are stored apart, so each is compared in its own 64-bit
            // type before narrowing. For an int field, 3000000000 is stored unsigned and exceeds
            // 2147483647, while -3000000000 is stored signed and falls below -2147483648; both are
            // refused.
            if (v.is_number_unsigned()
                    ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())
                    : v.get<std::int64_t>() < static_cast<std::int64_t>(Limits::min()) ||
                          v.get<std::int64_t>() > static_cast<std::int64_t>(Limits::max()))
                return range;
        } else if constexpr (std::is_floating_point_v<T>) {
            // Whole numbers pass too, so 3 wires a float field as 3.0.
            if (!v.is_number()) return "expects a number";
        } else {
            if (!v.is_string()) return "expects a text";
        }
        // Every refusal above returns before this, so a bad value leaves the field as it was.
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

// Shared by node, part and behaviour fields. JSON null is a valid value that clears the reference,
// so callers must still check for a null node after an empty error.
std::string wireNode(Node*& out, const nlohmann::json& v, WireContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return {};
    }
    if (!v.is_string()) return "expects a node reference";
    std::string err;
    out = ctx.resolve(v.get<std::string>(), err);
    return out ? std::string{} : err;
}

nlohmann::json readNode(const Node* n, const NodeWriter& w) {
    return n ? w(*n) : nlohmann::json(nullptr);
}

template <>
struct FieldCodec<Ref<Node>> {
    static std::string wire(Ref<Node>& f, const nlohmann::json& v, WireContext& ctx) {
        Node* n = nullptr;
        auto err = wireNode(n, v, ctx);
        // Assigned even when err is set: n is then null, so a failed wire clears the field,
        // whereas the part codec below keeps its old target.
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
        // A null reference skips the part check; a node without the part is refused before the
        // field changes.
        if (n && !partOf<P>(*n)) return "node " + n->path() + " has no " + partName<P>();
        f = n;
        return {};
    }
    static nlohmann::json read(const PartRef<P>& f, const NodeWriter& w) {
        return readNode(f.node(), w);
    }
    static void remap(PartRef<P>& f, const NodeMap& m) { f = mapped(m, f.node()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string wire(std::vector<T>& f, const nlohmann::json& v, WireContext& ctx) {
        if (!v.is_array()) return "expects a list";
        // Clearing first makes resize build every entry afresh, so nothing from an earlier wiring
        // remains.
        f.clear();
        f.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // Entries are wired in order up to the first failure, and positions count from 0: a
            // bad second entry is reported as "entry 1: ...".
            auto err = FieldCodec<T>::wire(f[i], v[i], ctx);
            if (!err.empty()) return "entry " + std::to_string(i) + ": " + err;
        }
        return {};
    }
    static nlohmann::json read(const std::vector<T>& f, const NodeWriter& w) {
        // Starting from an explicit array makes an empty list read back as [] rather than null.
        auto out = nlohmann::json::array();
        for (const T& e : f) out.push_back(FieldCodec<T>::read(e, w));
        return out;
    }
    static void remap(std::vector<T>& f, const NodeMap& m) {
        for (T& e : f) FieldCodec<T>::remap(e, m);
    }
};

// Hides the type M from FieldInfo: each lambda keeps its own copy of the accessor, and the codec
// is picked at compile time. The behaviour is passed in on each call, so the result is not tied to
// one instance.
template <class M>
FieldInfo makeField(std::string name, FieldAt<M> at) {
    FieldInfo f;
    f.name = std::move(name);
    f.wire = [at](Behaviour& b, const nlohmann::json& v, WireContext& ctx) {
        return FieldCodec<M>::wire(at(b), v, ctx);
    };
    // Reading only looks at the field; behaviours are never const objects.
    f.read = [at](const Behaviour& b, const NodeWriter& w) {
        return FieldCodec<M>::read(at(const_cast<Behaviour&>(b)), w);
    };
    f.remap = [at](Behaviour& b, const NodeMap& m) { FieldCodec<M>::remap(at(b), m); };
    return f;
}

}  // namespace

// Behaviour fields bypass FieldCodec because their class is known only to the slot's functions.
// Content names a node, and the behaviour is then found on it.
FieldInfo makeBehaviourField(std::string name, BehaviourSlot slot) {
    FieldInfo f;
    f.name = std::move(name);
    f.wire = [slot](Behaviour& owner, const nlohmann::json& v, WireContext& ctx) {
        Node* n = nullptr;
        auto err = wireNode(n, v, ctx);
        if (!err.empty()) return err;
        if (!n) {
            slot.set(owner, nullptr);
            // Spelled out as std::string{} because all returns of the lambda must deduce the same
            // type.
            return std::string{};
        }
        Behaviour* b = slot.find(*n);
        if (!b) return "node " + n->path() + " has no behaviour of the expected class";
        slot.set(owner, b);
        return std::string{};
    };
    f.read = [slot](const Behaviour& owner, const NodeWriter& w) {
        Behaviour* b = slot.get(owner);
        // Only the node is written; wiring it back finds the behaviour again through slot.find.
        return b ? w(b->node()) : nlohmann::json(nullptr);
    };
    f.remap = [slot](Behaviour& owner, const NodeMap& m) {
        Behaviour* b = slot.get(owner);
        if (!b) return;
        // The map deals in nodes, so the behaviour is carried over through its node: map that,
        // then find the class there. An unchanged node leaves the field alone, and a new node
        // without such a behaviour sets it to null.
        Node* to = mapped(m, &b->node());
        if (to != &b->node()) slot.set(owner, slot.find(*to));
    };
    return f;
}

template <class M>
FieldInfo FieldCodecs<M>::one(std::string name, FieldAt<M> at) {
    return makeField<M>(std::move(name), std::move(at));
}

template <class M>
FieldInfo FieldCodecs<M>::list(std::string name, FieldAt<std::vector<M>> at) {
    return makeField<std::vector<M>>(std::move(name), std::move(at));
}

// Every field type a behaviour may hold (behaviour references aside): field_codec.h.
template struct FieldCodecs<int>;
// Instantiates both one and list. Their bodies live in this file, so a type used elsewhere needs
// its own line here.
template struct FieldCodecs<float>;
template struct FieldCodecs<double>;
// std::vector<bool> holds no bool& to wire into: a lone flag only.
template FieldInfo FieldCodecs<bool>::one(std::string, FieldAt<bool>);
template struct FieldCodecs<std::string>;
template struct FieldCodecs<SpriteRef>;
template struct FieldCodecs<Ref<Node>>;
template struct FieldCodecs<PartRef<TextLabel>>;
template struct FieldCodecs<PartRef<ImageView>>;
template struct FieldCodecs<PartRef<ButtonControl>>;
template struct FieldCodecs<PartRef<AnimatorHandle>>;
template struct FieldCodecs<PartRef<AudioSource>>;
template struct FieldCodecs<PartRef<PhysicsBody>>;
template struct FieldCodecs<PartRef<TriggerArea>>;
template struct FieldCodecs<PartRef<PagedScrollView>>;

}  // namespace rt

#pragma once
// What a described field hands to the field codecs. The codecs themselves (how each field type
// is wired from content, read back as JSON and pointed at copies) are compiled once, in
// field_codec.cpp, so the files that describe classes never parse the JSON library.
//
// Field types: int, float, double, bool, std::string, SpriteRef, Ref<Node>, PartRef<P> of every
// node part, std::vector of any of those, and Ref<B> of a behaviour class B.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace rt {

class Node;

/// Reaches one field of type M inside the behaviour that holds it.
template <class M>
using FieldAt = std::function<M&(Behaviour&)>;

/// The wiring of a field of type M, and of a list of them. Instantiated in field_codec.cpp for
/// each field type above; another type is left undefined at link time.
template <class M>
struct FieldCodecs {
    static FieldInfo one(std::string name, FieldAt<M> at);
    static FieldInfo list(std::string name, FieldAt<std::vector<M>> at);
};

/// A field holding a Ref<B> to a behaviour: what depends on the class B, given by ClassBuilder.
struct BehaviourSlot {
    /// The behaviour the field points at, or null.
    std::function<Behaviour*(const Behaviour& owner)> get;
    /// Points the field at `to` (a B, or null).
    std::function<void(Behaviour& owner, Behaviour* to)> set;
    /// The node's behaviour of class B, or null.
    std::function<Behaviour*(Node& node)> find;
};
FieldInfo makeBehaviourField(std::string name, BehaviourSlot slot);

}  // namespace rt

#pragma once
// References to one part of a node (`PartRef<TextLabel> txtLevel`), and the access to a node's
// part by its type. No JSON here: behaviour headers include this for their fields' types.

#include <optional>

#include "platform/core/node.h"
#include "platform/core/observer.h"
#include "platform/core/parts.h"

namespace rt {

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

}  // namespace rt

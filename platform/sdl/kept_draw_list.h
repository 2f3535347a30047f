#pragma once
// KeptDrawList: a copy of the last draw list drawn that owns its texts and picture names, so it
// outlives the nodes the list pointed into. The renderer compares each new list with it to find
// the items at the bottom that are drawn exactly as before (still_layer.h).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace rt::sdl {

class KeptDrawList {
  public:
    /// Keeps a copy of `list`.
    void keep(const DrawList& list);
    void clear();
    /// How many items from the first on `list` draws exactly as the kept list did: every value
    /// that decides an item's pixels is the same, bit for bit, and so is its clipping area.
    std::size_t sharedPrefix(const DrawList& list) const;
    /// Whether item `i` of `list` draws exactly as the kept list's item `i` did.
    bool sameAt(const DrawList& list, std::size_t i) const;
    std::size_t size() const { return items_.size(); }

  private:
    std::vector<DrawItem> items_;
    std::vector<CanvasRect> clips_;
    std::string chars_;  // the items' texts and picture names, which their views point into
};

}  // namespace rt::sdl

#include "platform/sdl/layer_plan.h"

#include <algorithm>

#include "platform/sdl/footprints.h"

namespace rt::sdl {

namespace {

bool isLifted(const std::vector<std::size_t>& lifted, std::size_t i) {
    return std::binary_search(lifted.begin(), lifted.end(), i);
}

/// Whether the lifted items of `list` may be drawn after the items before `covers`: each is a
/// picture (whose pixels are known before it is drawn) that touches no pixel a still item after
/// it touched.
bool liftable(const DrawList& list, const Letterbox& box, const std::vector<SDL_Rect>& touched,
              std::size_t covers, const std::vector<std::size_t>& lifted) {
    for (std::size_t s : lifted) {
        const DrawItem& d = list.items[s];
        if (d.kind != DrawKind::Picture) return false;
        const SDL_Rect mine = pictureFootprint(d, box, clipArea(d.clip, list, box));
        for (std::size_t j = s + 1; j < covers; ++j)
            if (!isLifted(lifted, j) &&
                (j >= touched.size() || SDL_HasIntersection(&mine, &touched[j])))
                return false;
    }
    return true;
}

}  // namespace

LayerPlan planLayer(const DrawList& list, const Letterbox& box, const LayerSituation& now) {
    const std::size_t n = list.items.size();
    const std::size_t shared = now.kept.sharedPrefix(list);

    // The layer as it is: right while the items it shows are unchanged and what is drawn out of
    // its order still overlaps nothing after it.
    bool keep = now.covers > 0 && now.covers <= n && now.touchedHere;
    for (std::size_t i = shared; keep && i < now.covers; ++i)
        keep = isLifted(now.lifted, i) || now.kept.sameAt(list, i);
    if (keep && !now.lifted.empty())
        keep = liftable(list, box, now.touched, now.covers, now.lifted);

    // The whole list but what changed, when that may be drawn last.
    std::vector<std::size_t> changed;
    if (now.touchedHere && n == now.kept.size() && n == now.touched.size()) {
        for (std::size_t i = shared; i < n; ++i)
            if (!now.kept.sameAt(list, i)) changed.push_back(i);
    }
    const bool coversMore = !keep || (now.lifted.empty() && n - changed.size() > now.covers);
    if (!changed.empty() && coversMore && liftable(list, box, now.touched, n, changed))
        return {false, n, std::move(changed)};

    if (keep)
        return {true, now.lifted.empty() ? std::max(now.covers, shared) : now.covers, now.lifted};
    return {false, shared, {}};
}

}  // namespace rt::sdl

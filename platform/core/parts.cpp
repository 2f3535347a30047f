/*
 * Changes which page a paged view shows, with or without moving its content at the same moment,
 * and sets animator parameters.
 */
#include "platform/core/parts.h"

#include <algorithm>

#include "platform/core/node.h"

namespace rt {

void AnimatorHandle::setInteger(const std::string& name, int value) {
    params[name] = value;
}

int PagedScrollView::pageCount() const {
    Node* c = content.get();
    return c ? c->childCount() : 0;
}

void PagedScrollView::goTo(int p) {
    // With no pages last is 0, not -1, so clamp gets a valid range and page becomes 0.
    int last = std::max(0, pageCount() - 1);
    page = std::clamp(p, 0, last);
}

void PagedScrollView::jumpTo(int p) {
    goTo(p);
    scroll = static_cast<float>(page);
    if (Node* c = content.get()) c->localPosition.x = -scroll * pageWidth;
}

void PagedScrollView::reinitialise() {
    page = 0;
    scroll = 0;
    if (Node* c = content.get()) c->localPosition.x = 0;
}

}  // namespace rt

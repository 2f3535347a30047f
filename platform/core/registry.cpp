/*
 * Looks up behaviour classes by name, creates and copies their objects, and supplies the runtime's
 * own paging controls. A class's entry holds the functions that build it, and Registry puts the
 * registered name on the object they return. The paging behaviour can be found once
 * registerRuntimeClasses has run; a press changes the view's page, and each update brings the
 * arrows in line with that page.
 */
#include "platform/core/registry.h"

#include "platform/core/class_builder.h"
#include "platform/core/node.h"

namespace rt {

const FieldInfo* ClassInfo::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const HandlerInfo* ClassInfo::handler(const std::string& n) const {
    for (auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

const ClassInfo* Registry::find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

std::unique_ptr<Behaviour> Registry::make(const std::string& name) const {
    const ClassInfo* info = find(name);
    if (!info) return nullptr;
    auto b = info->make();
    // Without this name copy could not find the class again, since it looks it up by the object's
    // own className().
    b->className_ = name;
    return b;
}

std::unique_ptr<Behaviour> Registry::copy(const Behaviour& b) const {
    const ClassInfo* info = find(b.className());
    if (!info) return nullptr;
    auto c = info->copy(b);
    c->className_ = b.className();
    return c;
}

namespace {
/// The previous / next controls of a paged view: buttons bind to "PageButtons.previous" and
/// "PageButtons.next" on a node whose `view` field names the paged view. When `previousControl`
/// and `nextControl` name the two controls, each is shown only while there is a page its way, so
/// no arrow points at nothing.
class PageButtons : public Behaviour {
  public:
    Ref<Node> view;
    Ref<Node> previousControl;
    Ref<Node> nextControl;
    void previous() { turn(-1); }
    void next() { turn(1); }
    void start() override { showArrows(); }
    void update(float /*dt*/) override { showArrows(); }
    bool idle() const override {
        // Nothing to do without a paged view. Otherwise idle only while both arrows already match
        // the page, so a page changed elsewhere, by goTo for instance, makes this false until
        // showArrows has run.
        if (!view || !view->pages) return true;
        const PagedScrollView& p = *view->pages;
        return shows(previousControl.get(), p.page > 0) &&
               shows(nextControl.get(), p.page < p.pageCount() - 1);
    }
    static void describe(ClassBuilder<PageButtons>& c) {
        c.field("view", &PageButtons::view)
            .field("previousControl", &PageButtons::previousControl)
            .field("nextControl", &PageButtons::nextControl)
            .handler("previous", &PageButtons::previous)
            .handler("next", &PageButtons::next)
            .check([](const PageButtons& b, const std::function<void(std::string)>& report) {
                if (!b.view || !b.view->pages) report("view must name a node with a paged view");
            });
    }

  private:
    void turn(int by) {
        // goTo clamps, so a previous press on page 0 stays at 0. The arrows then follow at once
        // instead of at the next update.
        if (view && view->pages) view->pages->goTo(view->pages->page + by);
        showArrows();
    }
    void showArrows() {
        if (!view || !view->pages) return;
        const PagedScrollView& p = *view->pages;
        show(previousControl.get(), p.page > 0);
        // With 3 pages, page 2 gives 2 < 2 and hides next; with none, 0 < -1 hides it too.
        show(nextControl.get(), p.page < p.pageCount() - 1);
    }
    static bool shows(const Node* control, bool on) {
        return !control || control->activeSelf() == on;
    }
    static void show(Node* control, bool on) {
        if (control && control->activeSelf() != on) control->setActive(on);
    }
};
}  // namespace

void registerRuntimeClasses(Registry& r) {
    r.add<PageButtons>("PageButtons");
}

}  // namespace rt

/*
 * Builds a throwaway world for each test and turns what its nodes hear into lines of text. The
 * constructor sets up folder, registry, content store and engine in that order, the area helpers
 * give nodes a box and a Recorder, and stepping frames lets the recorders append to the one list
 * that takeEvents empties. A Recorder needs its list pointer before its first update, idle check
 * or contact, since none of them tests it for null.
 */
#include "tests/physics/physics_fixture.h"
#include "platform/core/class_builder.h"

#include <utility>

namespace physics_test {

void Recorder::onTriggerEnter(rt::Node& other) {
    events->push_back(node().name + " enter " + other.tag);
    if (rt::Node* v = victim.get()) {
        events->push_back("removed " + v->name);
        engine().destroyImmediate(*v);
    }
    // Set before reacting, so an enter that arrived while the reaction runs could not start a
    // second one.
    if (!reacted_) {
        reacted_ = true;
        react(other);
    }
}

void Recorder::onTriggerLeave(rt::Node& other) {
    events->push_back(node().name + " leave " + other.tag);
}

void Recorder::react(rt::Node& other) {
    switch (onEnter) {
        case Reaction::None:
            break;
        case Reaction::RemoveSelf:
            // The line is written first because it reads the name of the node about to be
            // destroyed.
            events->push_back("removed " + node().name);
            engine().destroyImmediate(node());  // this behaviour's memory lives until frame end
            break;
        case Reaction::RemoveSelfAtEndOfFrame:
            engine().destroy(node());
            break;
        case Reaction::RemoveOther:
            events->push_back("removed " + other.name);
            engine().destroyImmediate(other);
            break;
        case Reaction::SwitchOffOther:
            other.trigger->enabled = false;
            break;
        case Reaction::HideOther:
            other.setActive(false);
            break;
    }
}

PhysicsTest::PhysicsTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names, which would nest folders:
    // "During/Reactions" becomes "During_Reactions".
    for (char& c : name)
        if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("doors_physics_" + name);
    std::filesystem::create_directories(dir_ / "scenes");
    registry_.add<Recorder>("Recorder");
    auto log = [this](const std::string& line) { logs_.push_back(line); };
    content_ = std::make_unique<rt::ContentStore>(dir_, registry_, log);
    engine_ = std::make_unique<rt::Engine>(registry_, *content_, log);
    engine_->setPhysics(&physics_);
}

PhysicsTest::~PhysicsTest() {
    // The engine goes before its content folder is deleted; the error code keeps a failed delete
    // from throwing out of the destructor.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void PhysicsTest::withRecorder(rt::Node& n, const std::string& tag, rt::Vec2 size) {
    n.tag = tag;
    n.trigger = rt::TriggerArea{};
    n.trigger->size = size;
    auto* rec = static_cast<Recorder*>(&n.addBehaviour(registry_.make("Recorder")));
    rec->events = &events_;
}

rt::Node& PhysicsTest::area(const std::string& name, const std::string& tag, rt::Vec2 at,
                            rt::Vec2 size) {
    auto n = std::make_unique<rt::Node>(name);
    n->localPosition = {at.x, at.y, 0};
    rt::Node& ref = engine_->addRoot(std::move(n));
    withRecorder(ref, tag, size);
    return ref;
}

rt::Node& PhysicsTest::childArea(rt::Node& parent, const std::string& name, const std::string& tag,
                                 rt::Vec2 at, rt::Vec2 size) {
    rt::Node& n = parent.addChild(name);
    n.localPosition = {at.x, at.y, 0};
    withRecorder(n, tag, size);
    return n;
}

rt::Node& PhysicsTest::body(const std::string& name, rt::Vec2 at, rt::PhysicsBody b) {
    auto n = std::make_unique<rt::Node>(name);
    n->localPosition = {at.x, at.y, 0};
    n->body = b;
    return engine_->addRoot(std::move(n));
}

void PhysicsTest::frames(int count) {
    engine_->markChanged();
    framesUncounted(count);
}

void PhysicsTest::framesUncounted(int count) {
    for (int i = 0; i < count; ++i) engine_->step(kDt);
}

std::vector<std::string> PhysicsTest::takeEvents() {
    // The list object stays in place, so the recorders' pointers to it remain valid.
    return std::exchange(events_, {});
}

}  // namespace physics_test

/*
 * Gives the fixture scenes behaviours whose effects can be observed from outside. Handlers reach
 * the log, sound, links, ads and scene loading through the engine, and leave their results in
 * fields that describe() publishes by name. registerFixtureClasses() must have run on a registry
 * before a scene that uses these classes is loaded with it.
 */
#include "tests/app/fixture_classes.h"

#include "game/menus/sound_manager.h"
#include "platform/core/audio.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace apptest {

void Clicker::click() {
    ++count;
    // The label is optional: without one the press is still counted, logged and heard.
    if (score) score->text = std::to_string(count);
    engine().services().log().write("clicked");
    game::SoundManager::play(engine(), 2);
}

void Clicker::key() {
    rt::Node* pressed = engine().pressedLast();
    // The caption is expected on the first child of the pressed node. With no pressed node, no
    // child or no label on it, lastKey becomes empty instead of keeping the previous key.
    rt::Node* caption = pressed ? pressed->child(0) : nullptr;
    lastKey = caption && caption->label ? caption->label->text : "";
    game::SoundManager::play(engine(), 0);
}

void Clicker::pause() {
    // Stops scaled time only; the handler has no counterpart that sets it back.
    engine().timeScale = 0;
}

void Clicker::openLink() {
    engine().services().links().open("market://details?id=doors.test");
}

void Clicker::loadAd() {
    engine().services().ads().loadInterstitial("unit", {});
}

void Clicker::goOther() {
    engine().loadScene("Other");
}

void Clicker::mystery() {
    rt::playOneShot(node(), "mystery");
}

void Clicker::describe(rt::ClassBuilder<Clicker>& c) {
    // These strings are the names under which fields and handlers are known outside C++, so
    // renaming a member is harmless while changing a string breaks whatever refers to it.
    c.field("count", &Clicker::count)
        .field("ratio", &Clicker::ratio)
        .field("flag", &Clicker::flag)
        .field("title", &Clicker::title)
        .field("lastKey", &Clicker::lastKey)
        .field("started", &Clicker::started)
        .field("score", &Clicker::score)
        .field("target", &Clicker::target)
        .field("items", &Clicker::items)
        .field("picture", &Clicker::picture)
        .handler("click", &Clicker::click)
        .handler("key", &Clicker::key)
        .handler("pause", &Clicker::pause)
        .handler("openLink", &Clicker::openLink)
        .handler("loadAd", &Clicker::loadAd)
        .handler("goOther", &Clicker::goOther)
        .handler("mystery", &Clicker::mystery);
}

void Dragged::onPointerHeld() {
    ++helds;
    // The pointer is given in canvas coordinates, hence the canvas setter and not the local
    // position. Depth is set to 0 on every held call.
    rt::Vec2 p = engine().pointerCanvas();
    node().setCanvasPosition({p.x, p.y, 0});
}

void Dragged::describe(rt::ClassBuilder<Dragged>& c) {
    c.field("downs", &Dragged::downs).field("helds", &Dragged::helds).field("ups", &Dragged::ups);
}

void registerFixtureClasses(rt::Registry& registry) {
    registry.add<Clicker>("Clicker");
    registry.add<Dragged>("Dragged");
}

}  // namespace apptest

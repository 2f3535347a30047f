#pragma once
// Small behaviours that the app tests place in their fixture scenes, registered into the host's
// registry through HostOptions::addClasses.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/part_ref.h"
#include "platform/core/registry.h"

namespace apptest {

/// A screen controller: its handlers count presses, log, play sounds, open links, load ads and
/// scenes, so each driver command has something to observe.
class Clicker : public rt::Behaviour {
  public:
    int count = 0;
    float ratio = 0.1f;
    bool flag = true;
    std::string title = "hi";
    std::string lastKey;
    int started = 0;
    rt::PartRef<rt::TextLabel> score;
    rt::Ref<rt::Node> target;
    std::vector<rt::Ref<rt::Node>> items;
    rt::SpriteRef picture;

    void start() override { ++started; }
    /// Counts, shows the count, logs "clicked" and plays sound slot 2.
    void click();
    /// Remembers the caption of the key pressed last and plays sound slot 0.
    void key();
    void pause();
    void openLink();
    void loadAd();
    void goOther();
    /// Plays a clip that no sound slot holds, on its own node's source.
    void mystery();

    static void describe(rt::ClassBuilder<Clicker>& c);
};

/// An object that takes pointer drags and follows the pointer while held.
class Dragged : public rt::Behaviour {
  public:
    int downs = 0;
    int helds = 0;
    int ups = 0;

    void onPointerDown() override { ++downs; }
    void onPointerHeld() override;
    void onPointerUp() override { ++ups; }

    static void describe(rt::ClassBuilder<Dragged>& c);
};

void registerFixtureClasses(rt::Registry& registry);

}  // namespace apptest

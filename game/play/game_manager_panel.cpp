// The answer panel's scale animation, one step per frame: it opens over about 0.2 seconds and
// turns its dark backing on only once fully open; it turns the backing off at once on closing.
// In rooms 4 and 5 the `lip` contact area, and in room 37 the slots' paged views, work only
// while the panel is fully open.
#include "game/play/game_manager.h"
#include "game/room/map_level.h"
#include "platform/core/node.h"

namespace game {

namespace {

constexpr rt::Color kBackingOpen{0.086f, 0.086f, 0.086f, 0.8f};
constexpr rt::Color kBackingClosed{0.086f, 0.086f, 0.086f, 0};

void setLipContact(const MapLevel& room, bool on) {
    if (room.lip && room.lip->trigger) room.lip->trigger->enabled = on;
}

void setSlotPages(const MapLevel& room, bool on) {
    for (auto& slot : room.level9)
        if (slot && slot->pages) slot->pages->enabled = on;
}

void setBacking(rt::Node& panel, rt::Color c) {
    if (panel.image) panel.image->color = c;
}

}  // namespace

void GameManager::update(float dt) {
    if (isPanelAnswer != 1 && isPanelAnswer != 2) return;
    MapLevel* room = MapLevel::instance.get();
    rt::Node* panel = room ? room->panelAnswer.get() : nullptr;
    if (!panel) return;
    const bool lipRoom = level == 4 || level == 5;

    if (isPanelAnswer == 1) {
        time = time + 5 * dt;
        if (time <= 1.02f) {
            panel->localScale = {time, time, 0};
            return;
        }
        isPanelAnswer = 0;
        time = 1;
        if (lipRoom) setLipContact(*room, true);
        if (level == 37) setSlotPages(*room, true);
        panel->localScale = {1, 1, 0};
        setBacking(*panel, kBackingOpen);
        return;
    }

    time = time - 5 * dt;
    setBacking(*panel, kBackingClosed);
    if (level == 37) setSlotPages(*room, false);
    if (time < -0.05f) {
        isPanelAnswer = 0;
        time = 0;
        if (lipRoom) setLipContact(*room, false);
    }
    panel->localScale = {time, time, 0};
}

}  // namespace game

/*
 * Fills the record lines of the closing scene from stored progress and runs its opening. awake()
 * writes the texts, hides the reveal nodes, closes the leaves and starts unfold(), which raises
 * `opening` so that update() moves the leaves while the sequence waits. A tap through finish() and
 * the sequence's last step both lead to showWhole(), and the `whole` flag keeps the second of them
 * from running it again.
 */
#include "game/play/ending.h"

#include <algorithm>
#include <functional>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/progress/contants.h"
#include "game/progress/level_handler.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/store/pref_store.h"

namespace game {

namespace {

void replaceAll(std::string& text, const std::string& mark, int value) {
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number, so text already replaced is not scanned
    // again.
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + number.size()))
        text.replace(at, mark.size(), number);
}

void setFill(const rt::Ref<rt::Node>& leaf, float fill) {
    if (leaf && leaf->image) leaf->image->fill = fill;
}

}  // namespace

PlayerRecord readPlayerRecord(const rt::PrefStore& prefs) {
    const int rooms = LevelHandler::kRoomCount;
    // Rooms below the highest unlocked one are passed; a value from outside the game is held to
    // the rooms there are.
    const int passed = std::clamp(prefs.getInt(Contants::LevelLock, 1) - 1, 0, rooms);
    PlayerRecord record;
    for (int i = 0; i < rooms; ++i) {
        const bool skipped = prefs.getInt(Contants::listInt + std::to_string(i), 0) == 1;
        // Skips are counted over all rooms, doors only below `passed`. With the stored lock at 5,
        // `passed` is 4 and indices 0 to 3 qualify; if index 2 is marked skipped, that gives three
        // doors and one skip.
        if (skipped) ++record.roomsSkipped;
        if (i < passed && !skipped) ++record.doorsOpened;
        if (prefs.getInt("listHint" + std::to_string(i), 0) == 1) ++record.hintsUsed;
    }
    return record;
}

void Ending::describe(rt::ClassBuilder<Ending>& c) {
    c.field("labels", &Ending::labels)
        .field("keys", &Ending::keys)
        .field("leftLeaf", &Ending::leftLeaf)
        .field("rightLeaf", &Ending::rightLeaf)
        .field("reveal", &Ending::reveal)
        .field("openSeconds", &Ending::openSeconds)
        .field("revealGap", &Ending::revealGap)
        .handler("finish", &Ending::finish)
        .check([](const Ending& e, const std::function<void(std::string)>& report) {
            if (e.keys.size() != e.labels.size())
                report("keys needs a text key for each of the " + std::to_string(e.labels.size()) +
                       " labels");
            if (!e.leftLeaf || !e.leftLeaf->image || !e.rightLeaf || !e.rightLeaf->image)
                report("leftLeaf and rightLeaf must be wired to pictures");
            if (e.reveal.empty()) report("reveal needs at least the way on");
        });
}

rt::Node* Ending::showOver(rt::Engine& engine, rt::Node* cover) {
    if (!cover) {
        engine.log("Ending: nothing to place the ending over; it is left out");
        return nullptr;
    }
    return engine.instantiateTemplate(kTemplate, cover);
}

void Ending::awake() {
    writeRecord();
    for (auto& node : reveal)
        if (node) node->setActive(false);
    setFill(leftLeaf, 1);
    setFill(rightLeaf, 1);
    startSequence(unfold());
}

void Ending::onLanguageChanged() {
    writeRecord();
}

void Ending::writeRecord() {
    const PlayerRecord record = readPlayerRecord(engine().prefs());
    for (size_t i = 0; i < labels.size() && i < keys.size(); ++i) {
        if (!labels[i]) continue;
        // Fetches the text afresh on each call, because a label written once no longer holds the
        // marks to replace.
        std::string text = engine().text(keys[i]);
        replaceAll(text, "{doors}", record.doorsOpened);
        replaceAll(text, "{hints}", record.hintsUsed);
        replaceAll(text, "{skips}", record.roomsSkipped);
        labels[i]->text = text;
    }
}

void Ending::update(float dt) {
    if (!opening) return;
    // With openSeconds at 1.5, a dt of 0.3 adds 0.2. A duration of 0 or less opens the leaves in
    // one step and avoids the division.
    opened = openSeconds > 0 ? std::min(1.0f, opened + dt / openSeconds) : 1.0f;
    setFill(leftLeaf, 1 - opened);
    setFill(rightLeaf, 1 - opened);
    if (opened >= 1) opening = false;
}

void Ending::finish() {
    SoundManager::play(engine(), 0);
    if (!whole) showWhole();
}

void Ending::showWhole() {
    // A waiting unfold() sees `whole` when it resumes and shows nothing more. Clearing `opening`
    // makes idle() true at once.
    whole = true;
    opening = false;
    opened = 1;
    setFill(leftLeaf, 0);
    setFill(rightLeaf, 0);
    for (auto& node : reveal)
        if (node) node->setActive(true);
    SoundManager::play(engine(), 11);
    SoundManager::play(engine(), 12);
}

rt::TimedSequence Ending::unfold() {
    SoundManager::play(engine(), 13);
    opening = true;
    co_await rt::seconds(openSeconds);
    // Each step stands down once a tap has shown the whole scene.
    for (size_t i = 0; i < reveal.size() && !whole; ++i) {
        // The way on comes last, with the fireworks.
        if (i + 1 == reveal.size()) {
            // showWhole() also turns on the last node, so the loop leaves it alone. With three
            // nodes and the default times, they appear at about 1.5, 2.0 and 2.5 seconds.
            showWhole();
            co_return;
        }
        if (reveal[i]) reveal[i]->setActive(true);
        co_await rt::seconds(revealGap);
    }
}

}  // namespace game

#include "app/desktop/desktop_keys.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "game/play/back_key.h"
#include "platform/core/engine.h"

namespace app {

namespace {

/// The top-most control on show named one of `names` (and, when `caption` is given, whose child
/// 0 label reads it), pressed as a tap would; false when there is none.
bool pressShown(rt::Engine& engine, std::initializer_list<const char*> names,
                const std::string* caption = nullptr) {
    const std::vector<rt::Node*> buttons = engine.pressableButtons();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        rt::Node& b = **it;
        bool named = false;
        for (const char* name : names) named = named || b.name == name;
        if (!named || !game::onShow(engine, b)) continue;
        if (caption) {
            const rt::Node* label = b.child(0);
            if (!label || !label->label || label->label->text != *caption) continue;
        }
        return engine.press(b);
    }
    return false;
}

/// Turns the room select's paged view by `step` pages; false when it is not on show.
bool turnPage(rt::Engine& engine, int step) {
    rt::Node* view = engine.find("Pages");
    if (!view || !view->pages || !view->pages->enabled) return false;
    view->pages->goTo(view->pages->page + step);
    return true;
}

/// The digit a key types, or 0 when it types none.
char digitOf(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<char>('0' + (key - SDLK_0));
    if (key == SDLK_KP_0) return '0';
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<char>('1' + (key - SDLK_KP_1));
    return 0;
}

}  // namespace

bool handleDesktopInput(rt::Engine& engine, const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        const int y =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        return y != 0 && turnPage(engine, y < 0 ? 1 : -1);
    }
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    if (const char digit = digitOf(key)) {
        const std::string caption(1, digit);
        return pressShown(engine, {"Answer", "Answer1"}, &caption);
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return pressShown(engine, {"button9"});
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return pressShown(engine, {"button8"}) || pressShown(engine, {"Play", "next"});
        case SDLK_LEFT:
            return turnPage(engine, -1);
        case SDLK_RIGHT:
            return turnPage(engine, 1);
        default:
            return false;
    }
}

}  // namespace app

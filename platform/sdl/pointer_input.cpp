/*
 * Turns one SDL event into at most one action, remembering between events whether the pointer is
 * down and where it last was. Moves and releases count only after an accepted press, so a
 * PointerDown is followed by one PointerUp before the next. Window positions pass through the
 * letterbox and leave as canvas positions.
 */
#include "platform/sdl/pointer_input.h"

namespace rt::sdl {

InputAction PointerInput::translate(const SDL_Event& e, const Letterbox& box) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press while the pointer is down is dropped, or it would start a new press
            // without a release.
            if (e.button.button != SDL_BUTTON_LEFT || down_) return {};
            down_ = true;
            last_ = box.windowToCanvas(
                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return {InputAction::PointerDown, last_};
        case SDL_MOUSEMOTION:
            if (!down_) return {};
            last_ = box.windowToCanvas(
                {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            return {InputAction::PointerMove, last_};
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !down_) return {};
            down_ = false;
            last_ = box.windowToCanvas(
                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return {InputAction::PointerUp, last_};
        case SDL_KEYDOWN:
            // A held F11 would otherwise toggle full screen over and over.
            if (e.key.repeat) return {};
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                return {InputAction::Back, {}};
            if (e.key.keysym.sym == SDLK_F11) return {InputAction::ToggleFullscreen, {}};
            return {};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!down_) return {};
                    // A focus event carries no position, so the last one is used. With down_
                    // cleared, a button release arriving later is ignored.
                    down_ = false;
                    return {InputAction::PointerUp, last_};
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return {InputAction::Redraw, {}};
                default:
                    return {};
            }
        case SDL_RENDER_TARGETS_RESET:
            return {InputAction::TargetsLost, {}};
        case SDL_RENDER_DEVICE_RESET:
            return {InputAction::TexturesLost, {}};
        case SDL_QUIT:
            return {InputAction::Quit, {}};
        default:
            return {};
    }
}

}  // namespace rt::sdl

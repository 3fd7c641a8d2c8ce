/*
 * Turns SDL mouse, touch and key events into InputEvents, at most one for each call.
 * TranslateSdlEvent picks the kind of event, converts its position with MousePixels or
 * FingerPixels or its key with KeyFromSdl, and appends the result. Nothing is remembered between
 * calls: the caller passes the current window and drawable sizes with each event.
 */
#include "platform/window/sdl_input.h"

namespace platform {
namespace {

// Scales window points to drawable pixels and flips y. With 896 points over 1792 pixels, y = 895
// gives 0 and y = 0 gives 895 * 2 = 1790. The window sizes are divisors, so they must not be 0.
Vector2 MousePixels(int x, int y, const PointerSpace& space) {
    const float sx = static_cast<float>(space.pixelWidth) / static_cast<float>(space.windowWidth);
    const float sy = static_cast<float>(space.pixelHeight) / static_cast<float>(space.windowHeight);
    // The bottom row of points is pixel row 0.
    return {static_cast<float>(x) * sx, static_cast<float>(space.windowHeight - 1 - y) * sy};
}

// SDL gives finger positions as fractions of the window, so only the pixel size matters: (0.5,
// 0.25) on 828 by 1792 gives (414, 1344).
Vector2 FingerPixels(float x, float y, const PointerSpace& space) {
    return {x * static_cast<float>(space.pixelWidth), (1.0f - y) * static_cast<float>(space.pixelHeight)};
}

// Keeps the low 31 bits, so the id fits an int and is never negative.
int FingerId(SDL_FingerID id) { return static_cast<int>(id & 0x7fffffff); }

} // namespace

Key KeyFromSdl(SDL_Keycode code) {
    // SDL's letter codes run without gaps, so the offset carries over: SDLK_c is A + 2. Key must
    // keep A to Z, and Num0 to Num9, in one unbroken run each.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // the phone's back button
        case SDLK_RETURN: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F3: return Key::F3;
        default: return Key::Unknown;
    }
}

void TranslateSdlEvent(const SDL_Event& event, const PointerSpace& space, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            out.push_back(InputEvent::Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                MousePixels(event.button.x, event.button.y, space)));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            out.push_back(InputEvent::Pointer(InputEventType::PointerMove, MousePixels(event.motion.x, event.motion.y, space)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const InputEventType type = event.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                                      : event.type == SDL_FINGERUP   ? InputEventType::PointerUp
                                                                     : InputEventType::PointerMove;
            out.push_back(InputEvent::Pointer(type, FingerPixels(event.tfinger.x, event.tfinger.y, space),
                                              FingerId(event.tfinger.fingerId)));
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return;
            const Key key = KeyFromSdl(event.key.keysym.sym);
            if (key == Key::Unknown) return;
            out.push_back(InputEvent::KeyEvent(event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, key));
            return;
        }
        default: return;
    }
}

} // namespace platform

/*
 * Checks how single SDL events become the platform's input events. The helpers build zeroed events
 * with just the fields that matter, and Translate returns what came out, so an ignored event shows
 * as an empty list. Positions come out in pixels counted from the bottom left, whereas SDL counts
 * from the top left.
 */
#include "platform/window/sdl_input.h"

#include <gtest/gtest.h>

namespace {

using platform::InputEvent;
using platform::InputEventType;
using platform::Key;

// The defaults describe a left click of an ordinary mouse; tests override the button or the device
// to get an event that must be ignored.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// The space holds the window size, then the pixel size. They are equal by default, so only the
// flip changes a position.
std::vector<InputEvent> Translate(const SDL_Event& e, platform::PointerSpace space = {414, 896, 414, 896}) {
    std::vector<InputEvent> out;
    platform::TranslateSdlEvent(e, space, out);
    return out;
}

TEST(SdlInput, MouseIsFlippedToBottomLeftPixels) {
    // A 2x high-DPI window: 414 x 896 points, 828 x 1792 pixels.
    const platform::PointerSpace hiDpi{414, 896, 828, 1792};
    // The flip is done in window points and then scaled: row 895 gives (895 - 895) * 2 = 0, and
    // row 0 below gives 895 * 2 = 1790, not 1792.
    EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 895), hiDpi),
              std::vector{InputEvent::Pointer(InputEventType::PointerDown, {0, 0})});
    EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONUP, 100, 0), hiDpi),
              std::vector{InputEvent::Pointer(InputEventType::PointerUp, {200, 1790})});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    EXPECT_EQ(Translate(motion), std::vector{InputEvent::Pointer(InputEventType::PointerMove, {10, 875})});
}

TEST(SdlInput, OnlyTheLeftButtonAndRealMiceCount) {
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)).empty());
    // SDL can also report a touch as a mouse event carrying this device id. Letting it through
    // would count one touch twice, since finger events are translated on their own.
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
}

TEST(SdlInput, FingersUseNormalisedPositionsAndTheirIds) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    // Finger positions are fractions of the window: 0.5 * 414 = 207 and (1 - 0.25) * 896 = 672. No
    // 1 is subtracted here as it is for mouse rows.
    EXPECT_EQ(Translate(finger), std::vector{InputEvent::Pointer(InputEventType::PointerDown, {207, 672}, 3)});
    finger.type = SDL_FINGERUP;
    EXPECT_EQ(Translate(finger)[0].type, InputEventType::PointerUp);
}

TEST(SdlInput, KeysWithoutRepeats) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    // The Android back key counts as Escape. F1 has no mapping and gives Unknown, and such a key
    // produces no event at all, as the last check of this test shows.
    const Case cases[] = {{SDLK_SPACE, Key::Space}, {SDLK_t, Key::T}, {SDLK_f, Key::F}, {SDLK_w, Key::W},
                          {SDLK_r, Key::R}, {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                          {SDLK_a, Key::A}, {SDLK_z, Key::Z}, {SDLK_0, Key::Num0}, {SDLK_9, Key::Num9},
                          {SDLK_LEFT, Key::Left}, {SDLK_DOWN, Key::Down}, {SDLK_F1, Key::Unknown}};
    for (const Case& c : cases) EXPECT_EQ(platform::KeyFromSdl(c.sym), c.key) << SDL_GetKeyName(c.sym);

    EXPECT_EQ(Translate(KeyEvent(SDL_KEYDOWN, SDLK_t)), std::vector{InputEvent::KeyEvent(InputEventType::KeyDown, Key::T)});
    EXPECT_EQ(Translate(KeyEvent(SDL_KEYUP, SDLK_t)), std::vector{InputEvent::KeyEvent(InputEventType::KeyUp, Key::T)});
    EXPECT_TRUE(Translate(KeyEvent(SDL_KEYDOWN, SDLK_t, 1)).empty()) << "auto-repeat is not a press";
    EXPECT_TRUE(Translate(KeyEvent(SDL_KEYDOWN, SDLK_F1)).empty());
}

} // namespace

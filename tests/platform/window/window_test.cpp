// The real window; skipped where there is no display (run under Xvfb to see it).
#include "platform/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/storage/screen.h"

namespace {

using platform::InputEvent;
using platform::InputEventType;


// A macro and not a function because GTEST_SKIP returns from the function it stands in, which has
// to be the test itself. It also declares whyNot and options, so it fits only once in a scope. The
// caller's semicolon ends the last statement.
#define OPEN_WINDOW_OR_SKIP(name)                                            \
    std::string whyNot;                                                      \
    platform::WindowOptions options;                                         \
    options.visible = false;                                                 \
    auto name = platform::Window::Open(options, whyNot);                     \
    if (!name) GTEST_SKIP() << "no window here: " << whyNot

TEST(Window, OpensPortraitWithAGlDeviceAndSetsTheScreenSize) {
    OPEN_WINDOW_OR_SKIP(window);
    // At least, not exactly: on a high-DPI display the window has more pixels than points.
    EXPECT_GE(window->PixelWidth(), 414);
    EXPECT_GE(window->PixelHeight(), 896);
    EXPECT_GT(window->PixelHeight(), window->PixelWidth());
    EXPECT_EQ(platform::Screen::Width(), window->PixelWidth());
    EXPECT_TRUE(window->Device().DrawsPixels()) << window->Device().Name();

    platform::Camera camera;
    camera.clearColor = platform::Color{1, 0, 0, 1};
    window->Device().RenderCamera(camera, {}, {});
    // Read back before Present, because a GL buffer swap may leave the back buffer undefined. With
    // nothing to draw, the middle pixel shows the camera's red clear colour.
    platform::Image pixels = window->Device().ReadPixels();
    ASSERT_EQ(pixels.width, window->PixelWidth());
    EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2).r, 255);
    window->Present();
}

TEST(Window, PushedSdlEventsArriveAsInputAndQuitClosesIt) {
    OPEN_WINDOW_OR_SKIP(window);
    std::vector<InputEvent> drain;
    // Emptied first, so that the count of exactly two events below isn't upset by what opening the
    // window caused.
    window->PollEvents(drain);  // whatever the window system sent on opening

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 0;
    click.button.y = 0;
    SDL_PushEvent(&click);

    std::vector<InputEvent> events;
    EXPECT_TRUE(window->PollEvents(events));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], InputEvent::KeyEvent(InputEventType::KeyDown, platform::Key::Space));
    EXPECT_EQ(events[1].type, InputEventType::PointerDown);
    EXPECT_EQ(events[1].position.x, 0.0f);
    // The click at row 0 comes out near the top of at least 896 pixels. The loose bound holds at
    // any display scale.
    EXPECT_GT(events[1].position.y, 800.0f) << "the top of the window is the top of the pixels";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // False is the signal to stop running; the poll above returned true with ordinary events.
    EXPECT_FALSE(window->PollEvents(events));
}

TEST(Window, ResizingUpdatesTheScreenAndTheDevice) {
    OPEN_WINDOW_OR_SKIP(window);
    // The test needs the raw SDL window to resize it, and gets it through the GL context that Open
    // left current on this thread.
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SetWindowSize(sdlWindow, 300, 500);
    std::vector<InputEvent> events;
    // Waits half a second at most, 50 rounds of 10 ms. Polling is part of the wait, since the
    // resize arrives as an event.
    for (int i = 0; i < 50 && window->PixelHeight() == 896; ++i) {
        SDL_Delay(10);  // the window system answers asynchronously
        window->PollEvents(events);
    }
    // A window system may refuse the size, a tiling one for example. That says nothing about this
    // code, so the test is skipped and not failed.
    if (window->PixelHeight() == 896) GTEST_SKIP() << "this window system did not resize the window";
    EXPECT_EQ(platform::Screen::Height(), window->PixelHeight());
    EXPECT_EQ(window->Device().TargetHeight(), window->PixelHeight());
    EXPECT_EQ(window->Device().ReadPixels().height, window->PixelHeight());
}

TEST(Window, MinimiseAndRestoreReachThePauseHandlerOnce) {
    OPEN_WINDOW_OR_SKIP(window);
    std::vector<bool> pauses;
    window->SetPauseHandler([&](bool paused) { pauses.push_back(paused); });
    std::vector<InputEvent> events;
    window->PollEvents(events);
    // The second minimise changes nothing, so the handler hears one pause and one resume from
    // three events.
    for (Uint8 what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    window->PollEvents(events);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

} // namespace

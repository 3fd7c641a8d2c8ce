/*
 * Checks that pause and focus messages reach the listeners on active objects, in the order they
 * were created, and that a listener which throws neither stops the others nor lets its exception
 * out. The listeners append to one shared list, which the test clears first and compares as a
 * whole at the end.
 */
#include "platform/window/app_state.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/component.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace {

std::vector<std::string> heard;

class Listener : public platform::Component, public platform::AppStateReceiver {
public:
    void OnAppPause(bool paused) override {
        heard.push_back(Object().Name() + (paused ? " paused" : " resumed"));
        // Thrown after the entry is written, so the log still proves the call arrived. Only pause
        // throws.
        if (Object().Name() == "throws") throw std::runtime_error("listener failed");
    }
    void OnAppFocus(bool focused) override { heard.push_back(Object().Name() + (focused ? " focused" : " unfocused")); }
};

TEST(AppState, ActiveReceiversHearPauseAndFocusEvenWhenOneThrows) {
    // Static, so running the test again in the same process doesn't register the type twice.
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<Listener>("AppStateListener");
        return true;
    }();
    (void)registered;
    heard.clear();
    platform::World world;
    world.Scenes().CreateScene("Test");
    world.CreateObject("throws").Add<Listener>();
    world.CreateObject("a").Add<Listener>();
    platform::SceneObject& inactive = world.CreateObject("inactive");
    inactive.Add<Listener>();
    inactive.SetActive(false);

    platform::SendAppPause(world, true);
    platform::SendAppFocus(world, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"throws paused", "a paused", "throws unfocused", "a unfocused"}));
}

} // namespace

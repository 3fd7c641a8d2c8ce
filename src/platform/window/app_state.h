#pragma once
// The application going to the background and back, and losing and regaining focus, told to
// every component that wants to know. A component implements AppStateReceiver beside
// Component; only active objects of running scenes hear it.
namespace platform {

class World;

class AppStateReceiver {
public:
    virtual ~AppStateReceiver() = default;
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
};

// An exception from one receiver is logged and the others still hear it.
void SendAppPause(World& world, bool paused);
void SendAppFocus(World& world, bool focused);

} // namespace platform

#pragma once
// The game's window: SDL2 with a GL ES 3.0 context, the GL device drawing into it, its input
// devices and the system's window events. Portrait phone size by default, resizable, drawn at
// the screen's full pixel density. No SDL type leaks out of here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/render/device.h"

namespace platform {

struct WindowOptions {
    std::string title = "Corvane";
    int width = 414;   // points; the drawable may have more pixels
    int height = 896;
    bool vsync = true;
    int targetFrameRate = 60;  // pacing when vsync does not hold frames back
    bool visible = true;       // tests open hidden windows
};

class Window {
public:
    // Empty, with the reason, when there is no display or no GL ES 3 context to be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& whyNot);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    RenderDevice& Device() { return *device_; }
    // The drawable size in pixels; also what platform::Screen reports.
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    bool VsyncAccepted() const { return vsync_; }

    // Takes every waiting system event. Input goes to `events` in order; resizes update the
    // screen size and the device; pause and focus changes go to their handlers. False once
    // the player has closed the window.
    bool PollEvents(std::vector<InputEvent>& events);

    void SetPauseHandler(std::function<void(bool paused)> handler) { onPause_ = std::move(handler); }
    void SetFocusHandler(std::function<void(bool focused)> handler) { onFocus_ = std::move(handler); }
    void SetTargetFrameRate(int framesPerSecond);
    // Frames are held to the target frame rate until this is called and vsync is then seen to
    // hold them back; call it once the first level has loaded (frame_pacer.h).
    void CheckVsync();

    // Shows the frame, then holds it to the target frame rate if vsync does not.
    void Present();
    // Makes the window's GL context current again, after another context (an offscreen one)
    // was. False, with SDL's reason logged, when it cannot.
    bool MakeCurrent();

private:
    struct Parts;
    explicit Window(std::unique_ptr<Parts> parts);
    void UpdateSize();
    void SetPaused(bool paused);

    std::unique_ptr<Parts> parts_;
    std::unique_ptr<RenderDevice> device_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool vsync_ = false;
    bool paused_ = false;
    std::function<void(bool)> onPause_;
    std::function<void(bool)> onFocus_;
};

} // namespace platform

#pragma once
// Where the frames are drawn: the window's device, or headless the null device. The screenshot
// frame (that one only) is drawn offscreen (EGL, no display needed) into a target of the
// screen's size, so a shot comes out the same with and without a window.
#include <memory>
#include <string>

#include "platform/render/device.h"
#include "platform/render/offscreen.h"
#include "platform/window/window.h"

namespace app {

class FrameOutput {
public:
    // Without a window the size is platform::Screen's. Throws platform::RenderError when a
    // screenshot is wanted and no offscreen context can be had.
    FrameOutput(platform::Window* window, bool screenshot);

    // The device ordinary frames are drawn with.
    platform::RenderDevice& Device() { return *device_; }
    // The device the screenshot frame is drawn with (never Device()); null when no screenshot
    // was asked for.
    platform::RenderDevice* ShotDevice() { return offscreen_ ? &offscreen_->Device() : nullptr; }

    // Makes the offscreen context current, for drawing the shot frame with ShotDevice().
    void BeginShot();
    // Writes the shot frame as a PNG (RenderError when that fails) and gives the window its
    // context back.
    void TakeShot(const std::string& path);

private:
    platform::Window* window_;
    std::unique_ptr<platform::OffscreenRenderer> offscreen_;
    std::unique_ptr<platform::RenderDevice> null_;
    platform::RenderDevice* device_ = nullptr;
};

} // namespace app

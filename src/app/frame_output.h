#pragma once
// Where the frames are drawn: the window's device; headless, an offscreen device when a
// screenshot is wanted (so the shot has real pixels) and the null device otherwise.
#include <memory>
#include <string>

#include "platform/render/device.h"
#include "platform/render/offscreen.h"
#include "platform/window/window.h"

namespace app {

class FrameOutput {
public:
    // Without a window the size is platform::Screen's. Throws platform::RenderError when a
    // screenshot is wanted headless and no offscreen context can be had.
    FrameOutput(platform::Window* window, bool screenshot);

    platform::RenderDevice& Device() { return *device_; }

    // Writes the frame just drawn as a PNG (RenderError when that fails). In the window this
    // is the window's own frame, read back before it is shown: the GL device draws the lights
    // wrong into a render target once it has drawn into the window (seen on Mesa).
    void TakeShot(const std::string& path);

private:
    platform::Window* window_;
    std::unique_ptr<platform::OffscreenRenderer> offscreen_;
    std::unique_ptr<platform::RenderDevice> null_;
    platform::RenderDevice* device_ = nullptr;
};

} // namespace app

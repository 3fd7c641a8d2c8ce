#include "app/frame_output.h"

#include "platform/render/null_device.h"
#include "platform/render/render_error.h"
#include "platform/storage/screen.h"

namespace app {

FrameOutput::FrameOutput(platform::Window* window, bool screenshot) : window_(window) {
    const int width = window_ ? window_->PixelWidth() : platform::Screen::Width();
    const int height = window_ ? window_->PixelHeight() : platform::Screen::Height();
    if (screenshot) {
        std::string whyNot;
        offscreen_ = platform::OffscreenRenderer::Open(width, height, whyNot);
        if (!offscreen_) throw platform::RenderError("cannot render offscreen for the screenshot: " + whyNot);
    }
    if (window_) {
        // Opening the offscreen context made it current; the window draws every other frame.
        if (offscreen_ && !window_->MakeCurrent())
            throw platform::RenderError("cannot draw into the window after opening the offscreen context");
        device_ = &window_->Device();
        return;
    }
    // Headless, every frame but the shot goes to the null device, which costs nothing.
    null_ = platform::CreateNullDevice(width, height);
    device_ = null_.get();
}

void FrameOutput::BeginShot() {
    if (window_ && offscreen_) offscreen_->MakeCurrent();
}

void FrameOutput::TakeShot(const std::string& path) {
    if (!offscreen_) throw platform::RenderError("no offscreen target for the screenshot");
    offscreen_->SavePng(path);
    if (window_) window_->MakeCurrent();
}

} // namespace app

#include "app/frame_output.h"

#include "platform/render/null_device.h"
#include "platform/render/render_error.h"
#include "platform/storage/screen.h"

namespace app {

FrameOutput::FrameOutput(platform::Window* window, bool screenshot) : window_(window) {
    if (window_) {
        device_ = &window_->Device();
        return;
    }
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    if (screenshot) {
        std::string whyNot;
        offscreen_ = platform::OffscreenRenderer::Open(width, height, whyNot);
        if (!offscreen_) throw platform::RenderError("cannot render offscreen for the screenshot: " + whyNot);
        device_ = &offscreen_->Device();
        return;
    }
    null_ = platform::CreateNullDevice(width, height);
    device_ = null_.get();
}

void FrameOutput::TakeShot(const std::string& path) {
    if (offscreen_) offscreen_->SavePng(path);
    else platform::WriteScreenshot(*device_, path);
}

} // namespace app

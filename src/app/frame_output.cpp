#include "app/frame_output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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
    // Without a window no other context was made current here, so there is nothing to switch.
    if (window_ && offscreen_) offscreen_->MakeCurrent();
}

namespace {

namespace fs = std::filesystem;

// Refuses to put a screenshot over a device, a folder or a symlink.
void CheckTarget(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw platform::RenderError(path.string() + ": exists and is not a regular file; not writing the screenshot over it");
}

} // namespace

void FrameOutput::TakeShot(const std::string& path) {
    if (!offscreen_) throw platform::RenderError("no offscreen target for the screenshot");
    const fs::path target(path);
    CheckTarget(target);
    // The image is written in a new private folder next to PATH (mkdtemp: a unique name, made
    // exclusively), so no file or symlink planted at a temporary name can be written through,
    // and then renamed into place.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string made = (folder / (target.filename().string() + ".tmp-XXXXXX")).string();
    if (!::mkdtemp(made.data()))
        throw platform::RenderError(path + ": cannot make a temporary folder beside it: " + std::strerror(errno));
    std::error_code error;
    try {
        offscreen_->SavePng((fs::path(made) / "shot.png").string());
        CheckTarget(target);
        fs::rename(fs::path(made) / "shot.png", target, error);
    } catch (...) {
        fs::remove_all(made, error);
        throw;
    }
    std::error_code ignored;
    fs::remove_all(made, ignored);
    if (error) throw platform::RenderError(path + ": cannot move the screenshot into place: " + error.message());
    if (window_) window_->MakeCurrent();
}

} // namespace app

#pragma once
// Rendering with no window and no display: a GL ES 3 context on EGL's surfaceless platform,
// and a device drawing into a W x H render target of it, for screenshots and render tests.
#include <memory>
#include <string>

#include "platform/render/device.h"

namespace platform {

// The device's current target written as a PNG (through a temporary file, so an older shot
// is never half-overwritten). Throws RenderError, also for a device that draws no pixels.
void WriteScreenshot(RenderDevice& device, const std::string& path);

// A GL ES 3 context with no surface, current on the creating thread.
class OffscreenContext {
public:
    // Empty when the machine cannot give one; whyNot then says why.
    static std::unique_ptr<OffscreenContext> Open(std::string& whyNot);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes this context current on the calling thread again.
    bool MakeCurrent();

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

// A device of its own on an offscreen context, drawing into one render target of the given
// size. Members are declared so the device goes before its context.
class OffscreenRenderer {
public:
    // Empty, with the reason in whyNot, when no offscreen context can be had.
    static std::unique_ptr<OffscreenRenderer> Open(int width, int height, std::string& whyNot);
    // Its context is made current first, so the device frees its GL objects in their own
    // context even when another one (a window's) is current.
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Makes this renderer's context current again, after another one (a window's) was.
    bool MakeCurrent() { return context_->MakeCurrent(); }

    RenderDevice& Device() { return *device_; }
    RenderTargetHandle Target() const { return target_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The target's pixels, written as a PNG (through a temporary file). Throws RenderError.
    void SavePng(const std::string& path);

private:
    OffscreenRenderer() = default;
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<RenderDevice> device_;
    RenderTargetHandle target_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace platform

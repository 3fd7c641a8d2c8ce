/*
 * Sets up a GL ES 3 context without a window, draws into a render target on it and saves the
 * result as PNG. OffscreenContext::Open makes the context current, and OffscreenRenderer::Open
 * then builds the device and its target on it. Expected setup failures come back as a null pointer
 * with a reason in whyNot, while screenshot failures are thrown. Teardown runs the other way
 * round: the device goes while its context is current, then the context.
 */
#include "platform/render/offscreen.h"

#include <cstdio>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/render/gl_device.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_error.h"

namespace platform {

namespace {

// eglGetError reports on the latest EGL call and resets the code, so call this straight after the
// failure and before any clean-up such as eglTerminate.
std::string EglErrorText(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

} // namespace

// Works in stages, each failure undoing the earlier ones before returning null. whyNot is written
// only on failure, so a caller should test the pointer and not the text.
std::unique_ptr<OffscreenContext> OffscreenContext::Open(std::string& whyNot) {
    // Plain eglGetDisplay wants a window system; the surfaceless platform needs none.
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        whyNot = "EGL has no eglGetPlatformDisplayEXT (install libegl-mesa0)";
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        whyNot = EglErrorText("getting the surfaceless EGL display");
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        whyNot = EglErrorText("eglInitialize on the surfaceless display (install libgl1-mesa-dri)");
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        whyNot = EglErrorText("eglBindAPI(GL ES)");
        eglTerminate(display);
        return nullptr;
    }
    // No surface, so no config is needed (EGL_KHR_no_config_context); fall back to one that
    // can do GL ES 3 where that extension is missing.
    EGLConfig config = EGL_NO_CONFIG_KHR;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // A null extension string counts as the extension being absent and takes the same fallback.
    if (extensions == nullptr || std::string(extensions).find("EGL_KHR_no_config_context") == std::string::npos) {
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(display, wanted, &config, 1, &count) || count == 0) {
            whyNot = "no EGL config renders GL ES 3";
            eglTerminate(display);
            return nullptr;
        }
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        whyNot = EglErrorText("creating a GL ES 3 context");
        eglTerminate(display);
        return nullptr;
    }
    // With no surface there is no default framebuffer to draw into, which is why OffscreenRenderer
    // creates a render target.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        whyNot = EglErrorText("making the surfaceless context current");
        eglDestroyContext(display, context);
        eglTerminate(display);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. The object is made only after
    // every stage has succeeded, so its destructor has a real display and context to work with.
    std::unique_ptr<OffscreenContext> result(new OffscreenContext());
    result->display_ = display;
    result->context_ = context;
    return result;
}

OffscreenContext::~OffscreenContext() {
    auto* display = static_cast<EGLDisplay>(display_);
    // Released first because EGL only marks a current context for deletion and keeps it until it
    // is no longer current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display is shared by every context on it within the process; terminating it here
    // would pull it from under another live context, so it stays initialised.
}

bool OffscreenContext::MakeCurrent() {
    return eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                          static_cast<EGLContext>(context_)) == EGL_TRUE;
}

// An early return destroys the half-built renderer, so the destructor has to cope with members
// that are not set yet.
std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Open(int width, int height, std::string& whyNot) {
    std::unique_ptr<OffscreenRenderer> renderer(new OffscreenRenderer());
    renderer->context_ = OffscreenContext::Open(whyNot);
    if (!renderer->context_) return nullptr;
    // The device picks up whatever context is current, here the one just opened. Only RenderError
    // becomes a whyNot text; other exceptions pass through to the caller.
    try {
        renderer->device_ = CreateGlDevice(width, height);
        renderer->target_ = renderer->device_->CreateRenderTarget(width, height);
    } catch (const RenderError& error) {
        whyNot = error.what();
        return nullptr;
    }
    renderer->device_->SetRenderTarget(renderer->target_);
    renderer->width_ = width;
    renderer->height_ = height;
    return renderer;
}

void WriteScreenshot(RenderDevice& device, const std::string& path) {
    if (!device.DrawsPixels()) throw RenderError(path + ": the " + device.Name() + " device draws no pixels to save");
    WritePng(path, device.ReadPixels());
}

OffscreenRenderer::~OffscreenRenderer() {
    // Either pointer can be null when Open gave up halfway; without a device there are no GL
    // objects to free.
    if (context_ && device_) context_->MakeCurrent();
    device_.reset();
}

void OffscreenRenderer::SavePng(const std::string& path) {
    // Selects the target again because callers can switch it through Device(). The context is not
    // switched here, so it must already be current.
    device_->SetRenderTarget(target_);
    WriteScreenshot(*device_, path);
}

} // namespace platform

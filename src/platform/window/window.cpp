/*
 * Opens an SDL window with a GL ES context and a render device, then links the system to the game
 * loop. PollEvents drains SDL's queue into input events, size updates and handler calls; Present
 * swaps the buffers and lets the frame pacer wait. Parts owns the SDL objects, and the device is
 * freed before them. UpdateSize refreshes the PointerSpace that pointer events are converted with.
 */
#include "platform/window/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/log/console.h"
#include "platform/render/gl_device.h"
#include "platform/render/render_error.h"
#include "platform/storage/screen.h"
#include "platform/window/display.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/sdl_input.h"

namespace platform {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// May sleep longer than asked. The pacer moves its deadline by whole periods, so waking 1 ms late
// makes the next sleep shorter and the delays do not add up.
void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

} // namespace

// Made only after SDL video has started, so its destructor undoes exactly that start. It also
// cleans up when Open gives up halfway: null members are skipped, and the context goes before its
// window.
struct Window::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    FramePacer pacer{SteadySeconds, SleepSeconds};
    PointerSpace space;

    ~Parts() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& whyNot) {
    if (!DisplayNamed(whyNot)) return nullptr;
    // The GL device links libGLESv2 itself, so the context must come from EGL, not GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Fingers arrive as finger events only; the mouse never pretends to be a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = SdlError("cannot start SDL video");
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    parts->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!parts->window) {
        // The reason is copied before parts is destroyed, as the clean-up calls SDL again and
        // could change its error.
        whyNot = SdlError("cannot open the window");
        return nullptr;
    }
    parts->context = SDL_GL_CreateContext(parts->window);
    if (!parts->context) {
        whyNot = SdlError("cannot make a GL ES 3.0 context");
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(parts->window, parts->context) != 0) {
        whyNot = SdlError("cannot make the GL context current");
        return nullptr;
    }
    // No text entry in the game; leaving it on opens the system's input method for nothing.
    SDL_StopTextInput();
    std::unique_ptr<Window> window(new Window(std::move(parts)));
    // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent. If it is
    // refused, vsync_ stays false and the pacer does the waiting.
    window->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    window->parts_->pacer.SetVsync(window->vsync_);
    window->parts_->pacer.SetTargetFrameRate(options.targetFrameRate);
    // Fills in the pixel size that the device is created with; device_ is still null here, so
    // UpdateSize does not pass it on.
    window->UpdateSize();
    try {
        window->device_ = CreateGlDevice(window->pixelWidth_, window->pixelHeight_);
    } catch (const RenderError& error) {
        whyNot = error.what();
        return nullptr;
    }
    return window;
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// The device goes first: its GL objects belong to the context.
Window::~Window() {
    // Another context (an offscreen one) may be current; the device frees its objects in ours.
    if (parts_ && parts_->window && parts_->context) SDL_GL_MakeCurrent(parts_->window, parts_->context);
    device_.reset();
}

// A minimised window keeps its last good sizes, so pointer conversion never divides by 0. The
// pointer space is stored even when the pixel size is unchanged, because the size in points may
// have changed alone.
void Window::UpdateSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(parts_->window, &w, &h);
    SDL_GL_GetDrawableSize(parts_->window, &pw, &ph);
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return;  // minimised
    parts_->space = {w, h, pw, ph};
    if (pw == pixelWidth_ && ph == pixelHeight_) return;
    pixelWidth_ = pw;
    pixelHeight_ = ph;
    Screen::SetSize(pw, ph);
    if (device_) device_->SetScreenSize(pw, ph);
}

void Window::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

void Window::SetTargetFrameRate(int framesPerSecond) { parts_->pacer.SetTargetFrameRate(framesPerSecond); }
void Window::CheckVsync() { parts_->pacer.CheckVsync(); }

bool Window::PollEvents(std::vector<InputEvent>& events) {
    bool open = true;
    SDL_Event event;
    // Keeps draining after SDL_QUIT, so later events in the queue are still handled. A resize
    // takes effect at once for the pointer events behind it.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: if (onFocus_) onFocus_(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: if (onFocus_) onFocus_(false); break;
                    default: break;
                }
                break;
            default: TranslateSdlEvent(event, parts_->space, events); break;
        }
    }
    return open;
}

void Window::Present() {
    SDL_GL_SwapWindow(parts_->window);
    // After the swap, so that time spent waiting for the display counts in the frame the pacer
    // measures.
    parts_->pacer.EndFrame();
}

bool Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(parts_->window, parts_->context) == 0) return true;
    console::Error(SdlError("cannot make the window's GL context current"));
    return false;
}

} // namespace platform

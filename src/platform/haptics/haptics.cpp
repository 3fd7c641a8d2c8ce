/*
 * Sends each impact request to the installed backend, or to a desktop one that only logs when none
 * is installed.
 */
#include "platform/haptics/haptics.h"

#include <string>
#include <utility>

namespace platform::haptics {

namespace {

// Built on first call, so it is usable even from another file's static initialisation.
std::function<void(std::string_view)>& VerboseLog() {
    static std::function<void(std::string_view)> log;
    return log;
}

class DesktopBackend final : public Backend {
public:
    void Play(Impact impact) override {
        // An empty function would throw std::bad_function_call if called, hence the test.
        if (auto& log = VerboseLog())
            log(std::string("[Haptics] ") + (impact == Impact::Soft ? "soft" : "light") + " impact");
    }
};

DesktopBackend& Desktop() {
    static DesktopBackend backend;
    return backend;
}

Backend*& Installed() {
    static Backend* backend = nullptr;
    return backend;
}

} // namespace

Family DeviceFamily() {
#if defined(CORVANE_IOS)  // set by an iOS build
    return Family::Ios;
#else
    return Family::Android;
#endif
}

void Request(Impact impact) {
    // Read afresh on each request, so SetBackend takes effect from the next one.
    Backend* backend = Installed();
    (backend ? *backend : static_cast<Backend&>(Desktop())).Play(impact);
}

void SetBackend(Backend* backend) { Installed() = backend; }

void SetVerboseLog(std::function<void(std::string_view)> log) { VerboseLog() = std::move(log); }

} // namespace platform::haptics

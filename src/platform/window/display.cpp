/*
 * Judges from the build target and the environment whether a window can open, without touching
 * SDL.
 */
#include "platform/window/display.h"

#include <cstdlib>

namespace platform {

bool DisplayNamed(std::string& whyNot) {
#if defined(__ANDROID__)
    return true;
#else
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset.
        return value != nullptr && *value != '\0';
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
#endif
}

} // namespace platform

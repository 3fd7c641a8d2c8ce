#pragma once
// Whether a window can be opened here at all, before trying.
#include <string>

namespace platform {

// False, with the reason, when neither DISPLAY nor WAYLAND_DISPLAY is set (desktop Linux).
bool DisplayNamed(std::string& whyNot);

} // namespace platform

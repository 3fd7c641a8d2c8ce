#pragma once
// The GL ES 3.0 device, made on whatever GL ES 3 context is current on this thread (the
// window's, or an OffscreenContext's). That context must stay current, and alive, for as long
// as the device is used. Throws RenderError when there is no usable context.
#include <memory>

#include "platform/render/device.h"

namespace platform {

std::unique_ptr<RenderDevice> CreateGlDevice(int screenWidth, int screenHeight);

} // namespace platform

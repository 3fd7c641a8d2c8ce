#pragma once
// The device for headless runs: keeps the handle bookkeeping (so game code behaves the same)
// and draws nothing. Read-back gives a transparent black image of the target size.
#include <memory>

#include "platform/render/device.h"

namespace platform {

std::unique_ptr<RenderDevice> CreateNullDevice(int screenWidth, int screenHeight);

} // namespace platform

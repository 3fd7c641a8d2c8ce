/*
 * Smooths frame lengths and derives the rate and milliseconds from the smoothed length.
 */
#include "screens/fps/kiv_fps_counter.h"

#include "platform/base/culture.h"
#include "platform/base/number_text.h"

namespace Kivhold::Utils {

void KivFpsCounter::Update(float aDeltaTime) {
    // A first frame of 0.02 s gives 0.002 and so 500 fps; a second gives 0.0038, about 263.
    _deltaTime += (aDeltaTime - _deltaTime) * 0.1f;
    _msec = _deltaTime * 1000.0f;
    _fps = 1.0f / _deltaTime;
}

std::string KivFpsCounter::FpsStr() const { return platform::FormatCustom(_fps, "0.0", platform::CurrentCulture()); }

std::string KivFpsCounter::MsStr() const { return platform::FormatCustom(_msec, "0.0", platform::CurrentCulture()); }

} // namespace Kivhold::Utils

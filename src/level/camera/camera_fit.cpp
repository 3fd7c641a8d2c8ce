#include "level/camera/camera_fit.h"

#include <cmath>
#include <numbers>

namespace Corvane {

CameraFit FitCamera(float aAuthoredFieldOfView, int aPixelWidth, int aPixelHeight) {
    CameraFit fit;
    fit.fieldOfView = aAuthoredFieldOfView;
    if (aPixelWidth <= 0 || aPixelHeight <= 0) return fit;
    const float aspect = static_cast<float>(aPixelWidth) / static_cast<float>(aPixelHeight);
    // Within half a percent of the reference (390 x 844) a band would be a sliver: fit the width.
    if (aspect > kReferenceAspect * 1.005f) {
        const float share = kReferenceAspect / aspect;
        fit.viewport = {(1.0f - share) * 0.5f, 0.0f, share, 1.0f};
        return fit;
    }
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    const float halfTan = std::tan(aAuthoredFieldOfView * 0.5f / kDegrees);
    fit.fieldOfView = 2.0f * std::atan(halfTan * kReferenceAspect / aspect) * kDegrees;
    return fit;
}

} // namespace Corvane

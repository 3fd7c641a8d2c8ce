/*
 * Finds points along 3D and 2D segments, measures an angle at a vertex, maps a number linearly
 * from one range onto another, and draws a camera into an image or a texture. The methods are
 * static and keep no state between calls. They build on one another: segment sampling calls the
 * single-point method, both range mappings share one percentage helper, and the sprite is made
 * from the image.
 */
#include "level/utils/math_kvant.h"

#include <algorithm>
#include <cmath>

#include "platform/log/console.h"
#include "platform/render/components/camera_capture.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/world.h"

namespace Corvane {

using platform::Vector2;
using platform::Vector3;

int MathKvant::GetArrPointsOnSegment(std::vector<Vector3>& arr, Vector3 start, Vector3 end, float step) {
    if (step <= 0.0f) {
        platform::console::Log("ERROR: GetArrPointsOnSegment step must be more than 0!");
        return 0;
    }
    const float length = platform::Distance(start, end);
    // Written as a negated test so that a NaN length, from a NaN coordinate, leaves here too, just
    // as start equal to end does.
    if (!(length > 0.0f)) return 0;
    int count = 0;
    float d = 0.0f;
    // The body runs before the test, so start is added even when step is longer than the segment.
    // With length 10 and step 4 the distances are 0, 4 and 8, which makes 3 points; with length 8
    // the loop ends when d reaches 8, so end is left out.
    do {
        arr.push_back(GetPointOnSegment(start, end, d));
        d += step;
        ++count;
    } while (d < length);
    return count;
}

Vector3 MathKvant::GetPointOnSegment(Vector3 startPoint, Vector3 endPoint, float distance) {
    const float length = platform::Distance(startPoint, endPoint);
    // Without the length test, a nonzero distance on a zero-length segment would multiply a zero
    // vector by infinity and give NaN.
    if (distance == 0.0f || length == 0.0f) return startPoint;
    return startPoint + (endPoint - startPoint) * (distance / length);
}

Vector2 MathKvant::GetPointOnSegment(float start1, float start2, float end1, float end2, float distance) {
    const Vector2 start{start1, start2};
    const Vector2 end{end1, end2};
    const float length = (end - start).Magnitude();
    if (distance == 0.0f || length == 0.0f) return start;
    return start + (end - start) * (distance / length);
}

float MathKvant::GetAngleFrom3Points(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 ba = a - b;
    const Vector2 bc = c - b;
    // The dot product over the product of the lengths is the cosine of the angle. For a (1, 0), b
    // (0, 0) and c (0, 1) it is 0, which gives about 1.571.
    return std::acos(platform::Dot(ba, bc) / (ba.Magnitude() * bc.Magnitude()));
}

namespace {

// Puts first.x at 0 percent and first.y at 100. For (10, 20), 15 gives 5 * 100 / 10 = 50, and 25
// gives 150 unless clamped to 100. The min and max let clamping work on a range that runs
// downwards, since std::clamp needs its low bound first.
float PercentInRange(Vector2 first, float num, bool clamp) {
    if (clamp) num = std::clamp(num, std::min(first.x, first.y), std::max(first.x, first.y));
    return (num - first.x) * 100.0f / (first.y - first.x);
}

} // namespace

float MathKvant::GetAnalogNumOnOtherMassive_HightHight(Vector2 firstMassive, float numOnFirstMassive,
                                                       Vector2 otherMassive, bool isLimitNumFirstMassiveMinMax) {
    const float p = PercentInRange(firstMassive, numOnFirstMassive, isLimitNumFirstMassiveMinMax);
    return otherMassive.x + (otherMassive.y - otherMassive.x) * p / 100.0f;
}

// The same straight line as the HightHight version, written for a target range whose x is the
// higher end: 25 percent onto (8, 4) gives 8 - 4 * 25 / 100 = 7.
float MathKvant::GetAnalogNumOnOtherMassive_HightLow(Vector2 firstMassive, float numOnFirstMassive,
                                                     Vector2 otherMassive, bool isLimitNumFirstMassiveMinMax) {
    const float p = PercentInRange(firstMassive, numOnFirstMassive, isLimitNumFirstMassiveMinMax);
    return otherMassive.x - (otherMassive.x - otherMassive.y) * p / 100.0f;
}

std::optional<platform::Image> MathKvant::GetScreenShotTexture(platform::CameraComponent& camera, int resWidth,
                                                               int resHeight) {
    std::string whyNot;
    std::optional<platform::Image> shot = platform::CaptureCamera(camera, resWidth, resHeight, whyNot);
    if (!shot) platform::console::Warning("GetScreenShotTexture: no screenshot: " + whyNot);
    return shot;
}

std::optional<ScreenShotSprite> MathKvant::GetScreenShotSprite(platform::CameraComponent& camera, int resWidth,
                                                               int resHeight) {
    std::optional<platform::Image> shot = GetScreenShotTexture(camera, resWidth, resHeight);
    if (!shot) return std::nullopt;
    // A picture was drawn, so the camera's world has a renderer with a pixel-drawing device.
    platform::RenderDevice& device = platform::SceneRenderer::Of(*camera.GetWorld())->Device();
    ScreenShotSprite sprite;
    sprite.texture = device.CreateTexture(*shot);
    sprite.width = shot->width;
    sprite.height = shot->height;
    return sprite;
}

} // namespace Corvane

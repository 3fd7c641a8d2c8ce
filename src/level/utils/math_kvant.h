#pragma once
// Geometry helpers for level code.
#include <optional>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/render/handles.h"
#include "platform/render/image.h"

namespace platform {
class CameraComponent;
}

namespace Corvane {

// What a world sprite renderer (SpriteRenderer::texture, uv) shows of a screenshot; the UI
// toolkit draws shapes only. The texture belongs to the device that renders the camera's world
// (SceneRenderer::Of(world)->Device()), and whoever takes the sprite destroys it there.
struct ScreenShotSprite {
    platform::TextureHandle texture;
    int width = 0;
    int height = 0;
    platform::Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the whole texture
    platform::Vector2 pivot{0.5f, 0.5f};
};

class MathKvant {
public:
    // Appends points from start towards end, step apart, start included and end itself not;
    // returns how many. A step of 0 or less logs an error and adds nothing.
    static int GetArrPointsOnSegment(std::vector<platform::Vector3>& arr, platform::Vector3 start,
                                     platform::Vector3 end, float step);
    // The point distance along the way to end; not clamped, so it may lie beyond the end. A
    // segment of length 0 gives the start.
    static platform::Vector3 GetPointOnSegment(platform::Vector3 startPoint, platform::Vector3 endPoint,
                                               float distance);
    static platform::Vector2 GetPointOnSegment(float start1, float start2, float end1, float end2, float distance);
    // The angle at b between the directions to a and c, in radians. Rounding may put the cosine
    // just past 1, which gives NaN: callers have always lived with that.
    static float GetAngleFrom3Points(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c);
    // Maps num from the first range (x low, y high) onto the other. An empty first range
    // divides by zero and gives inf or NaN, as float maths does.
    static float GetAnalogNumOnOtherMassive_HightHight(platform::Vector2 firstMassive, float numOnFirstMassive,
                                                       platform::Vector2 otherMassive,
                                                       bool isLimitNumFirstMassiveMinMax);
    static float GetAnalogNumOnOtherMassive_HightLow(platform::Vector2 firstMassive, float numOnFirstMassive,
                                                     platform::Vector2 otherMassive,
                                                     bool isLimitNumFirstMassiveMinMax);
    // The camera drawn once at resWidth x resHeight, opaque. None, with a warning, when nothing
    // can be drawn (a headless run, a camera outside a rendered world, a size of 0).
    static std::optional<platform::Image> GetScreenShotTexture(platform::CameraComponent& camera, int resWidth,
                                                               int resHeight);
    static std::optional<ScreenShotSprite> GetScreenShotSprite(platform::CameraComponent& camera, int resWidth,
                                                               int resHeight);
};

} // namespace Corvane

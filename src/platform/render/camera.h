#pragma once
// A camera as plain data plus the conversions between world, viewport and screen space.
// The camera component copies its transform into position and rotation; everything here is
// usable without a scene or a device.
//
// Screen points are pixels with the origin at the bottom left of the render target; viewport
// points run 0..1 across the camera's own viewport rectangle. In both, z is the distance along
// the camera's forward axis (view-space depth).
#include <cstdint>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/render/frustum.h"
#include "platform/render/handles.h"
#include "platform/render/ray.h"

namespace platform {

enum class Projection { Perspective, Orthographic };

// What a camera wipes before it draws.
enum class ClearMode { Color, DepthOnly, Nothing };

struct Camera {
    Vector3 position;
    Quaternion rotation;  // looks along rotation * +Z

    Projection projection = Projection::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the visible height, world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    ClearMode clearMode = ClearMode::Color;
    Color clearColor = Color::FromRgb(0x314D79);
    float depth = 0.0f;  // cameras draw in increasing depth
    bool enabled = true;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws layer n
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};    // normalised, of the render target
    RenderTargetHandle target;                // none: whatever target the device draws to

    // World-to-view matrix set from outside (the camera shake); rendering, conversions and
    // culling all use it while it is set. View space looks along +Z.
    std::optional<Matrix4x4> viewOverride;

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
};

// A camera resolved against a render target of a given pixel size. Cheap to make; make a new
// one when the camera or the target changes.
class CameraView {
public:
    CameraView(const Camera& camera, int targetWidth, int targetHeight);

    // The viewport in pixels of the target, bottom-left origin.
    const Rect& PixelRect() const { return pixelRect_; }
    float Aspect() const { return aspect_; }

    const Matrix4x4& View() const { return view_; }
    const Matrix4x4& ViewToWorld() const { return viewToWorld_; }
    const Matrix4x4& ProjectionMatrix() const { return projection_; }
    const Matrix4x4& ViewProjection() const { return viewProjection_; }
    const Frustum& GetFrustum() const { return frustum_; }
    // The eye point in world space (from the effective view matrix).
    Vector3 Eye() const { return viewToWorld_.GetPosition(); }
    Vector3 Forward() const { return viewToWorld_.MultiplyVector(Vector3::forward).Normalized(); }

    // How many pixels one world unit spans at this view-space depth (for level of detail).
    float PixelsPerUnitAt(float depth) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // From the near plane through the pixel, away from the camera.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

private:
    Projection projectionKind_;
    float fieldOfView_;
    float orthographicSize_;
    float nearClip_;
    Rect pixelRect_;
    float aspect_ = 1.0f;
    Matrix4x4 view_;
    Matrix4x4 viewToWorld_;
    Matrix4x4 projection_;
    Matrix4x4 viewProjection_;
    Frustum frustum_;
};

} // namespace platform

#pragma once
// A camera on a scene object: the view follows the object's transform unless a view matrix is
// set from outside (the camera shake), and then rendering, conversions and visibility all use
// that matrix until it is reset.
//
// Conversions work in screen pixels of the game's screen (platform/storage/screen.h), origin at
// the bottom left; z is the distance along the camera's forward axis.
#include <cstdint>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace platform {

class World;

class CameraComponent : public Component {
public:
    inline static constexpr const char* kMainCameraTag = "main camera";

    // Authored.
    Projection projection = Projection::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the visible height
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearMode clearMode = ClearMode::Color;
    Color clearColor = Color::FromRgb(0x314D79);
    float depth = 0.0f;  // lower depths draw first
    LayerMask cullingMask = LayerMask::All();
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // 0..1 of the target

    // The first enabled camera on an active object tagged "main camera"; null when none.
    static CameraComponent* Main(const World& world);
    static CameraComponent* Main();  // of World::Current()

    // Rendering into a target of this camera's own instead of the device's current one.
    void SetTarget(RenderTargetHandle target) { target_ = target; }
    RenderTargetHandle Target() const { return target_; }

    // World-to-camera matrix, looking along +Z.
    Matrix4x4 ViewMatrix() const;
    void SetViewMatrix(const Matrix4x4& view) { viewOverride_ = view; }
    void ResetViewMatrix() { viewOverride_.reset(); }
    bool HasViewOverride() const { return viewOverride_.has_value(); }

    // The plain camera this component stands for right now.
    Camera Snapshot() const;
    // Against a target of the given size; the screen's size by default.
    CameraView ViewFor(int width, int height) const;
    CameraView ScreenView() const;

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

private:
    std::optional<Matrix4x4> viewOverride_;
    RenderTargetHandle target_;
};

} // namespace platform

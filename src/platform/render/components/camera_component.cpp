/*
 * Connects a camera in the scene to the plain camera maths. Snapshot copies the component's
 * settings and the transform's current pose into a Camera, ViewFor resolves that against a pixel
 * size, and the conversion methods forward to the resulting view at the screen's size. Nothing is
 * cached between calls, so each result reflects the transform, settings and override of that
 * moment.
 */
#include "platform/render/components/camera_component.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/screen.h"

namespace platform {

// With several tagged cameras (the boot scene's under a level's), the one drawn last is the
// one the player sees, so it is the one taps and moves must use; ties go to the first found.
// Asked several times a frame: the cameras' own list is read, not every object of the scenes.
CameraComponent* CameraComponent::Main(const World& world) {
    // The strict comparison below keeps the earlier camera on equal depth: with depths 0, 2 and 2,
    // the first camera at 2 wins. Disabled cameras are passed over however high their depth.
    CameraComponent* main = nullptr;
    for (CameraComponent* camera : world.FindAll<CameraComponent>())
        if (camera->Object().CompareTag(kMainCameraTag) && camera->IsActiveAndEnabled() && (!main || camera->depth > main->depth))
            main = camera;
    return main;
}

CameraComponent* CameraComponent::Main() { return Main(World::Current()); }

// The transform's pose maps camera space to world space, so its inverse is the view. Scale is
// fixed at one to keep a scaled object from distorting the picture. An unrotated camera at z = -10
// sees the world origin at depth 10.
Matrix4x4 CameraComponent::ViewMatrix() const {
    if (viewOverride_) return *viewOverride_;
    const Transform& t = GetTransform();
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::one).InverseAffine();
}

Camera CameraComponent::Snapshot() const {
    Camera camera;
    const Transform& t = GetTransform();
    // The pose comes from the transform even while an override is set, so position and rotation
    // may then differ from the view in use.
    camera.position = t.Position();
    camera.rotation = t.Rotation();
    camera.projection = projection;
    camera.fieldOfView = fieldOfView;
    camera.orthographicSize = orthographicSize;
    camera.nearClip = nearClip;
    camera.farClip = farClip;
    camera.clearMode = clearMode;
    camera.clearColor = clearColor;
    camera.depth = depth;
    // Combines the component's own switch with its object's active state, so the copy needs no
    // scene to tell whether it draws.
    camera.enabled = IsActiveAndEnabled();
    camera.cullingMask = cullingMask.bits;
    camera.viewport = viewport;
    camera.target = target_;
    camera.viewOverride = viewOverride_;
    return camera;
}

CameraView CameraComponent::ViewFor(int width, int height) const { return CameraView(Snapshot(), width, height); }
// Uses the screen's size even when the camera has its own target; ViewFor takes another size. Each
// call builds a fresh view, so code converting many points can hold one view, as long as camera
// and screen stay unchanged.
CameraView CameraComponent::ScreenView() const { return ViewFor(Screen::Width(), Screen::Height()); }

// The cast drops any fraction of a pixel instead of rounding.
int CameraComponent::PixelWidth() const { return static_cast<int>(ScreenView().PixelRect().width); }
int CameraComponent::PixelHeight() const { return static_cast<int>(ScreenView().PixelRect().height); }
float CameraComponent::Aspect() const { return ScreenView().Aspect(); }

Vector3 CameraComponent::WorldToScreenPoint(Vector3 world) const { return ScreenView().WorldToScreenPoint(world); }
Vector3 CameraComponent::WorldToViewportPoint(Vector3 world) const { return ScreenView().WorldToViewportPoint(world); }
Vector3 CameraComponent::ScreenToWorldPoint(Vector3 screen) const { return ScreenView().ScreenToWorldPoint(screen); }
Vector3 CameraComponent::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenView().ViewportToWorldPoint(viewport);
}
Vector3 CameraComponent::ScreenToViewportPoint(Vector3 screen) const {
    return ScreenView().ScreenToViewportPoint(screen);
}
Vector3 CameraComponent::ViewportToScreenPoint(Vector3 viewport) const {
    return ScreenView().ViewportToScreenPoint(viewport);
}
Ray CameraComponent::ScreenPointToRay(Vector2 screen) const { return ScreenView().ScreenPointToRay(screen); }
Ray CameraComponent::ViewportPointToRay(Vector2 viewport) const { return ScreenView().ViewportPointToRay(viewport); }

} // namespace platform

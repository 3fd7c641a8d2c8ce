/*
 * Resolves a plain camera against a target's pixel size and converts points between world,
 * viewport and screen space. The constructor works out the matrices, pixel rectangle and frustum
 * once and the conversions only read them, so a later change to the camera does not reach an
 * existing view. World to screen goes through viewport space, and so does the way back.
 */
#include "platform/render/camera.h"

#include <cmath>

namespace platform {

CameraView::CameraView(const Camera& camera, int targetWidth, int targetHeight)
    : projectionKind_(camera.projection), fieldOfView_(camera.fieldOfView),
      orthographicSize_(camera.orthographicSize), nearClip_(camera.nearClip) {
    const Rect& v = camera.viewport;
    pixelRect_ = {v.x * targetWidth, v.y * targetHeight, v.width * targetWidth, v.height * targetHeight};
    // A viewport without height would divide by zero, so the aspect falls back to 1. A full
    // viewport on 1920 x 1080 gives about 1.78.
    aspect_ = pixelRect_.height > 0.0f ? pixelRect_.width / pixelRect_.height : 1.0f;

    if (camera.viewOverride) {
        view_ = *camera.viewOverride;
        // An override can be any matrix, so it takes the general inverse; the matrix built below
        // is affine by construction.
        viewToWorld_ = view_.Inverse();
    } else {
        viewToWorld_ = Matrix4x4::TRS(camera.position, camera.rotation, Vector3::one);
        view_ = viewToWorld_.InverseAffine();
    }

    if (camera.projection == Projection::Perspective) {
        projection_ = Matrix4x4::Perspective(camera.fieldOfView, aspect_, camera.nearClip, camera.farClip);
    } else {
        const float h = camera.orthographicSize;
        const float w = h * aspect_;
        projection_ = Matrix4x4::Ortho(-w, w, -h, h, camera.nearClip, camera.farClip);
    }
    // The view applies first, then the projection, the same order WorldToViewportPoint uses.
    viewProjection_ = projection_ * view_;
    frustum_ = Frustum::FromViewProjection(viewProjection_);
}

float CameraView::PixelsPerUnitAt(float depth) const {
    const float halfPixels = pixelRect_.height * 0.5f;
    if (projectionKind_ == Projection::Orthographic) return halfPixels / orthographicSize_;
    // Depths nearer than the near plane count as the near plane, which also covers points behind
    // the eye. With 1080 pixels, 60 degrees and depth 10 this gives 540 / (10 * 0.577), about
    // 93.5.
    const float d = depth > nearClip_ ? depth : nearClip_;
    return halfPixels / (d * std::tan(fieldOfView_ * kDegToRad * 0.5f));
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
    const Vector3 inView = view_.MultiplyPoint3x4(world);
    const Vector4 clip = projection_ * Vector4{inView, 1.0f};
    // Behind a perspective camera w is negative; the divide mirrors the point as GL would,
    // and z (the depth) tells the caller it is behind.
    const float w = clip.w != 0.0f ? clip.w : 1e-20f;
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. Returning view depth instead of clip z lets
    // ViewportToWorldPoint take the result back.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, inView.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 p) const {
    return {pixelRect_.x + p.x * pixelRect_.width, pixelRect_.y + p.y * pixelRect_.height, p.z};
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 p) const {
    const float w = pixelRect_.width != 0.0f ? pixelRect_.width : 1.0f;
    const float h = pixelRect_.height != 0.0f ? pixelRect_.height : 1.0f;
    return {(p.x - pixelRect_.x) / w, (p.y - pixelRect_.y) / h, p.z};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 CameraView::ViewportToWorldPoint(Vector3 p) const {
    const float nx = p.x * 2.0f - 1.0f;
    const float ny = p.y * 2.0f - 1.0f;
    Vector3 inView;
    if (projectionKind_ == Projection::Perspective) {
        // At depth z the view half-height is z * tan(fov / 2); at z = 0 this is the eye itself.
        const float halfHeight = p.z * std::tan(fieldOfView_ * kDegToRad * 0.5f);
        inView = {nx * halfHeight * aspect_, ny * halfHeight, p.z};
    } else {
        const float halfHeight = orthographicSize_;
        inView = {nx * halfHeight * aspect_, ny * halfHeight, p.z};
    }
    return viewToWorld_.MultiplyPoint3x4(inView);
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray CameraView::ViewportPointToRay(Vector2 p) const {
    // Points with the same viewport position lie on one line through the eye (or, for an
    // orthographic camera, along forward), so two depths give the direction.
    const Vector3 nearPoint = ViewportToWorldPoint({p.x, p.y, nearClip_});
    // One unit past the near plane keeps the two points apart whatever farClip is.
    const Vector3 farPoint = ViewportToWorldPoint({p.x, p.y, nearClip_ + 1.0f});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Ray CameraView::ScreenPointToRay(Vector2 screen) const {
    const Vector3 v = ScreenToViewportPoint(Vector3{screen, 0.0f});
    return ViewportPointToRay(v.XY());
}

} // namespace platform

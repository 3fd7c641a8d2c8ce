/*
 * Holds an object's position, rotation and scale relative to its parent and works out world values
 * on request by walking up the parent chain. No world value is cached, so each such read costs
 * time in proportion to the depth. The chain itself belongs to SceneObject, and Parent() asks the
 * object for it. Setters for world values convert to local ones first, and writes end in Touch,
 * whose stamps let WorldStamp show that an object or one of its ancestors has changed.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"

namespace platform {

namespace {

// Brings an angle into the range from 0 up to but not including 360. std::fmod keeps the sign, so
// 725 gives 5 directly, while -90 stays -90 and becomes 270 by the addition.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which this turns into 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float SafeDivide(float value, float by, float otherwise) { return by != 0.0f ? value / by : otherwise; }

// Transforms live on the main thread only.
std::uint64_t write_clock = 0;

} // namespace

// The clock is shared by all transforms, so each write gets a higher stamp than every write before
// it.
void Transform::Touch() { stamp_ = ++write_clock; }

std::uint64_t Transform::WorldStamp() const {
    std::uint64_t latest = stamp_;
    // Moving a parent does not touch its children. If the child has stamp 5 and the parent is then
    // written at 8, the child's world stamp reads 8.
    for (const Transform* up = Parent(); up; up = up->Parent()) latest = std::max(latest, up->stamp_);
    return latest;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    local_rotation_ = rotation;
    // The remembered angles no longer describe the new rotation, so reads go back to deriving them
    // from the quaternion.
    has_euler_hint_ = false;
    Touch();
}

Vector3 Transform::LocalEulerAngles() const {
    // Several sets of angles describe the same rotation, so angles that were set are returned as
    // given, only wrapped: (0, -90, 0) reads back as (0, 270, 0).
    return has_euler_hint_ ? euler_hint_ : local_rotation_.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    local_rotation_ = Quaternion::FromEuler(degrees);
    euler_hint_ = {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
    has_euler_hint_ = true;
    Touch();
}

void Transform::CopyLocalPose(const Transform& from) {
    local_position_ = from.local_position_;
    local_rotation_ = from.local_rotation_;
    local_scale_ = from.local_scale_;
    // The hint travels with the rotation, so the copy reports the same angles as its source. The
    // stamp is not copied; the copy gets a new one.
    euler_hint_ = from.euler_hint_;
    has_euler_hint_ = from.has_euler_hint_;
    Touch();
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    local_position_ = parent ? parent->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * local_rotation_ : local_rotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // Undoes the parent's world rotation: under a parent turned 90 degrees about y, a wanted 120
    // about y is stored as 30. SetLocalRotation also drops the angle hint and stamps the write.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Only scales are combined here. Rotations between the levels are ignored, so under a rotated
    // parent with uneven scale the result is an approximation.
    return parent ? Scale(parent->LossyScale(), local_scale_) : local_scale_;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
    const Transform* parent = Parent();
    // The parent's matrix stands on the left, so a point is first placed by the local values and
    // then by each ancestor in turn.
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 forward = target - Position();
    if (forward.SqrMagnitude() == 0.0f) return;  // already there: no direction to face
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::Parent() const {
    SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // The object does the move, since ownership, scene and hooks depend on it; it calls
    // KeepWorldPose below when asked to.
    Object().SetParent(parent ? &parent->Object() : nullptr, keepWorldPose);
}

std::size_t Transform::ChildCount() const { return Object().ChildCount(); }

Transform& Transform::Child(std::size_t index) const { return Object().Child(index).GetTransform(); }

Transform* Transform::FindChild(std::string_view name) const {
    SceneObject* child = Object().FindChild(name);
    return child ? &child->GetTransform() : nullptr;
}

// Used by SceneObject::SetParent: the local values that keep a world pose under a new parent.
void KeepWorldPose(Transform& transform, Vector3 position, Quaternion rotation, Vector3 lossyScale) {
    // The object must already hang under its new parent, because these setters convert against
    // whatever Parent() returns now.
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    const Transform* parent = transform.Parent();
    if (!parent) {
        transform.SetLocalScale(lossyScale);
        return;
    }
    const Vector3 parentScale = parent->LossyScale();
    // Read as the fallback for an axis on which the parent's scale is 0 and no local value could
    // restore the old size. Otherwise a world scale of 6 under a parent scale of 2 gives 3.
    const Vector3 local = transform.LocalScale();
    transform.SetLocalScale({SafeDivide(lossyScale.x, parentScale.x, local.x),
                             SafeDivide(lossyScale.y, parentScale.y, local.y),
                             SafeDivide(lossyScale.z, parentScale.z, local.z)});
}

} // namespace platform

#pragma once
// Where an object is: local position, rotation and scale relative to its parent, and the world
// values derived from them. World values are recomputed on every read, so they are right
// straight after any write, on inactive objects and on templates too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace platform {

class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return local_position_; }
    void SetLocalPosition(Vector3 position) {
        local_position_ = position;
        Touch();
    }
    Quaternion LocalRotation() const { return local_rotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return local_scale_; }
    void SetLocalScale(Vector3 scale) {
        local_scale_ = scale;
        Touch();
    }

    // Changes when this transform's world pose or scale may have changed: any write to its
    // local values or to an ancestor's, or a new parent. Equal stamps mean nothing was
    // written since, so the physics hand-over need not read the pose again.
    std::uint64_t WorldStamp() const;
    // Marks the transform as written (a new parent, say).
    void Touch();

    // Degrees, z applied first, then x, then y, each read back in [0, 360). Angles set here
    // read back as set (wrapped into [0, 360)) until the rotation is changed another way, so a
    // read-modify-write of one angle never disturbs the others.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
    // The parents' scales times the local one; ignores the skew that rotated non-uniform
    // scales produce.
    Vector3 LossyScale() const;

    // The object's axes in world space.
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }

    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocalMatrix().MultiplyPoint3x4(point); }
    // Directions turn but keep their length; vectors are scaled as well.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }

    // Turns forward towards target, with up leaning towards worldUp.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.Position(), worldUp); }

    // The hierarchy, seen from the transform (the object holds it).
    Transform* Parent() const;
    void SetParent(Transform* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const;
    Transform& Child(std::size_t index) const;
    Transform* FindChild(std::string_view name) const;

    // The local position, rotation (with its Euler angles as set) and scale of another transform.
    void CopyLocalPose(const Transform& from);

private:
    Vector3 local_position_;
    Quaternion local_rotation_;
    Vector3 local_scale_ = Vector3::one;
    Vector3 euler_hint_;
    bool has_euler_hint_ = false;
    std::uint64_t stamp_ = 0;  // from one clock for every transform, so the largest in a chain is the latest
};

} // namespace platform

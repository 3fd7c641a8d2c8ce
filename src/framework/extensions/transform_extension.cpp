/*
 * Changes a single coordinate by reading the whole vector, replacing one component and writing the
 * vector back. The getter and setter in each function must belong to the same space, since mixing
 * world and local values would move the other two axes as well.
 */
#include "framework/extensions/transform_extension.h"

namespace Kivhold::Extensions {

using platform::Transform;
using platform::Vector3;

// The world setters go through Position and SetPosition.
void TransformExtension::SetX(Transform& aTransform, float aX) {
    Vector3 p = aTransform.Position();
    p.x = aX;
    aTransform.SetPosition(p);
}
void TransformExtension::SetY(Transform& aTransform, float aY) {
    Vector3 p = aTransform.Position();
    p.y = aY;
    aTransform.SetPosition(p);
}
void TransformExtension::SetZ(Transform& aTransform, float aZ) {
    Vector3 p = aTransform.Position();
    p.z = aZ;
    aTransform.SetPosition(p);
}
// The local setters do the same with the position relative to the parent.
void TransformExtension::SetLocalX(Transform& aTransform, float aX) {
    Vector3 p = aTransform.LocalPosition();
    p.x = aX;
    aTransform.SetLocalPosition(p);
}
void TransformExtension::SetLocalY(Transform& aTransform, float aY) {
    Vector3 p = aTransform.LocalPosition();
    p.y = aY;
    aTransform.SetLocalPosition(p);
}
void TransformExtension::SetLocalZ(Transform& aTransform, float aZ) {
    Vector3 p = aTransform.LocalPosition();
    p.z = aZ;
    aTransform.SetLocalPosition(p);
}
// The value replaces the scale on that axis; it is not multiplied in.
void TransformExtension::SetScaleX(Transform& aTransform, float aX) {
    Vector3 s = aTransform.LocalScale();
    s.x = aX;
    aTransform.SetLocalScale(s);
}
void TransformExtension::SetScaleY(Transform& aTransform, float aY) {
    Vector3 s = aTransform.LocalScale();
    s.y = aY;
    aTransform.SetLocalScale(s);
}
void TransformExtension::SetScaleZ(Transform& aTransform, float aZ) {
    Vector3 s = aTransform.LocalScale();
    s.z = aZ;
    aTransform.SetLocalScale(s);
}

} // namespace Kivhold::Extensions

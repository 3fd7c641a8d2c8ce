/*
 * Static setters in three families, one per axis, that change the given transform in place. Each
 * call is a full read and write of its vector, so setting two axes takes two of them.
 */
#pragma once
// Changing one coordinate of a transform's world position, local position or local scale.
#include "platform/scene/transform.h"

namespace Kivhold::Extensions {

class TransformExtension {
public:
    static void SetX(platform::Transform& aTransform, float aX);
    static void SetY(platform::Transform& aTransform, float aY);
    static void SetZ(platform::Transform& aTransform, float aZ);
    static void SetLocalX(platform::Transform& aTransform, float aX);
    static void SetLocalY(platform::Transform& aTransform, float aY);
    static void SetLocalZ(platform::Transform& aTransform, float aZ);
    // Local scale is the one scale this class changes.
    static void SetScaleX(platform::Transform& aTransform, float aX);
    static void SetScaleY(platform::Transform& aTransform, float aY);
    static void SetScaleZ(platform::Transform& aTransform, float aZ);
};

} // namespace Kivhold::Extensions

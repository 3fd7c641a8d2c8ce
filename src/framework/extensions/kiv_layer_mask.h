#pragma once
// Layer masks one layer at a time. A layer outside 0..31 is in no mask and changes none.
#include "platform/scene/layer_mask.h"
#include "platform/scene/scene_object.h"

namespace Kivhold::Extensions {

class KivLayerMask {
public:
    static bool Contains(platform::LayerMask aMask, int aLayer) { return aMask.Contains(aLayer); }
    // Whether the object's own layer is in the mask.
    static bool Contains(platform::LayerMask aMask, const platform::SceneObject& aObject) {
        return aMask.Contains(aObject.Layer());
    }
    static platform::LayerMask Add(platform::LayerMask aMask, int aLayer) {
        if (InRange(aLayer)) aMask.bits |= 1u << aLayer;
        return aMask;
    }
    static platform::LayerMask Remove(platform::LayerMask aMask, int aLayer) {
        if (InRange(aLayer)) aMask.bits &= ~(1u << aLayer);
        return aMask;
    }
    // The lowest layer in the mask, -1 for an empty one.
    static int FirstLayer(platform::LayerMask aMask) {
        for (int layer = 0; layer < platform::kLayerCount; ++layer)
            if (aMask.Contains(layer)) return layer;
        return -1;
    }

private:
    static bool InRange(int aLayer) { return aLayer >= 0 && aLayer < platform::kLayerCount; }
};

} // namespace Kivhold::Extensions

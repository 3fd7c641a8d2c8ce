#pragma once
// Rectangles sized after a texture: anything with a width and a height in pixels (a
// platform::Image, the screenshots' textures).
#include "platform/math/rect.h"

namespace Kivhold::Extensions {

template <class T>
concept SizedTexture = requires(const T& aTexture) {
    aTexture.width;
    aTexture.height;
};

class TextureExtension {
public:
    // At (aX, aY), the texture's width and height times aScale.
    template <SizedTexture T>
    static platform::Rect GetRect(const T& aTexture, float aX, float aY, float aScale = 1.0f) {
        return {aX, aY, static_cast<float>(aTexture.width) * aScale, static_cast<float>(aTexture.height) * aScale};
    }
};

} // namespace Kivhold::Extensions

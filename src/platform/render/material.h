#pragma once
// What a surface looks like, and the light of a scene. Small values, copied into draw lists.
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/handles.h"

namespace platform {

struct Material {
    Color color = Color::white;      // alpha below 1 draws blended, after the opaque things
    Color emission = Color::black;   // added after lighting; glows in the dark
    TextureHandle texture;           // multiplied with color when set

    bool operator==(const Material&) const = default;
    bool Transparent() const { return color.a < 1.0f; }
};

// One directional light and an ambient term. The flat-shaded look comes from faces taking
// one shade each: the light picks out the form, the ambient keeps shadows coloured.
struct Lighting {
    Vector3 direction = Vector3{0.35f, -1.0f, 0.55f}.Normalized();  // the way the light travels
    Color lightColor = Color{1.0f, 0.97f, 0.92f};
    float intensity = 0.85f;
    Color ambientSky = Color{0.55f, 0.58f, 0.66f};     // ambient on faces turned up
    Color ambientGround = Color{0.38f, 0.36f, 0.40f};  // ambient on faces turned down
};

} // namespace platform

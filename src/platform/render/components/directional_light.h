#pragma once
// The scene's sun: light travels along the object's forward axis. The scene renderer uses the
// first active and enabled one, and a default light when there is none.
#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

class DirectionalLight : public Component {
public:
    // Authored.
    Color color = Lighting{}.lightColor;
    float intensity = Lighting{}.intensity;
    Color ambientSky = Lighting{}.ambientSky;
    Color ambientGround = Lighting{}.ambientGround;

    Lighting ToLighting() const;
};

} // namespace platform

/*
 * Copies the authored light settings into a Lighting value, with the direction read from the
 * object's transform at each call.
 */
#include "platform/render/components/directional_light.h"

#include "platform/scene/transform.h"

namespace platform {

Lighting DirectionalLight::ToLighting() const {
    Lighting lighting;
    lighting.direction = GetTransform().Forward().Normalized();
    lighting.lightColor = color;
    lighting.intensity = intensity;
    lighting.ambientSky = ambientSky;
    lighting.ambientGround = ambientGround;
    return lighting;
}

} // namespace platform

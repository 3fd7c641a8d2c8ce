#pragma once
// Settings of a rigid body and the ways forces can be handed to it.
#include <cstdint>
#include <string>

#include "platform/physics/ids.h"
#include "platform/physics/shapes.h"

namespace platform::physics {

// Axes a body may not move along or turn about, in world axes.
enum Freeze : std::uint8_t {
    FreezeNone = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class Detection { Discrete, Continuous };

// How an added force turns into a change of velocity at the next step.
enum class ForceMode {
    Force,           // newtons, over one step: dv = F dt / m
    Impulse,         // newton-seconds: dv = J / m
    Acceleration,    // m/s^2, over one step, mass ignored: dv = a dt
    VelocityChange,  // m/s, mass ignored: dv = v
};

struct BodyDesc {
    std::string name;  // for warnings
    Pose pose;         // the owning object's frame (not the centre of mass)
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::uint8_t freeze = FreezeNone;
    Detection detection = Detection::Discrete;
    int layer = 0;
    UserHandle user = 0;
};

} // namespace platform::physics

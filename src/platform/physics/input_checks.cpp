/*
 * Screens numbers before the simulation uses them. A usable scalar or vector comes back unchanged
 * and silently; a bad one is replaced and reported in a console warning that names the owner.
 * Scalars fall back to fixed values, vectors and rotations to the caller's fallback. CheckedPose
 * sends the position through CheckedVector and judges the rotation itself, so one pose can cause
 * two warnings.
 */
#include "platform/physics/input_checks.h"

#include <cmath>
#include <string>

#include "platform/log/console.h"
#include <sstream>

namespace platform::physics {
namespace {

std::string Label(std::string_view owner) { return owner.empty() ? std::string("(unnamed)") : std::string(owner); }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

float CheckedMass(float mass, std::string_view owner) {
    // Zero is refused along with negatives, because Bullet takes a mass of zero to mean a static
    // body.
    if (std::isfinite(mass) && mass > 0.0f) return mass;
    console::Warning("Physics: " + Label(owner) + ": mass " + std::to_string(mass) + " is not positive; using 1");
    return 1.0f;
}

float CheckedSize(float size, std::string_view owner, std::string_view what) {
    // The bound itself passes: 0.001 is kept, while 0.0005, NaN and infinity become 0.001.
    if (std::isfinite(size) && size >= kMinSize) return size;
    console::Warning("Physics: " + Label(owner) + ": " + std::string(what) + " " + std::to_string(size) +
                     " is too small; using " + std::to_string(kMinSize));
    return kMinSize;
}

float CheckedNonNegative(float value, std::string_view owner, std::string_view what) {
    if (std::isfinite(value) && value >= 0.0f) return value;
    console::Warning("Physics: " + Label(owner) + ": " + std::string(what) + " " + std::to_string(value) +
                     " is negative or not a number; using 0");
    return 0.0f;
}

Vector3 CheckedVector(Vector3 value, Vector3 fallback, std::string_view owner, std::string_view what) {
    if (Finite(value)) return value;
    // Only the unusable parts are replaced.
    Vector3 safe = value;
    // With fallback (0, 1, 0), the value (2, NaN, 5) becomes (2, 1, 5). The fallback is not
    // tested, so it has to be finite.
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(safe[axis])) safe[axis] = fallback[axis];
    std::ostringstream text;
    text << safe;
    console::Warning("Physics: " + Label(owner) + ": " + std::string(what) + " is not a number; using " + text.str());
    return safe;
}

Pose CheckedPose(const Pose& pose, const Pose& fallback, std::string_view owner) {
    Pose result;
    result.position = CheckedVector(pose.position, fallback.position, owner, "position");
    const Quaternion q = pose.rotation;
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // norm is the squared length, so 1e-8 stands for a length of 0.0001. NaN parts and a sum that
    // overflows to infinity fail here too.
    if (std::isfinite(norm) && norm > 1e-8f) {
        result.rotation = q.Normalized();
    } else {
        console::Warning("Physics: " + Label(owner) + ": rotation is not usable; keeping the previous one");
        result.rotation = fallback.rotation;
    }
    return result;
}

} // namespace platform::physics

/*
 * Turns a contact report round for the other collider's owner, working on a copy; phase, points
 * and separations stay, being the same from both sides.
 */
#include "platform/physics/reports.h"

#include <utility>

namespace platform::physics {

ContactReport FromOtherSide(const ContactReport& report) {
    ContactReport other = report;
    std::swap(other.a, other.b);
    std::swap(other.bodyA, other.bodyB);
    std::swap(other.userA, other.userB);
    other.impulse = -report.impulse;
    other.relativeVelocity = -report.relativeVelocity;
    for (ContactPoint& contact : other.contacts) contact.normal = -contact.normal;
    return other;
}

} // namespace platform::physics

/*
 * Passes a collision on to the IGroundRester found for it, if there is one.
 */
#include "mechanics/triggers/markers.h"

#include "mechanics/hazards/static_object.h"

namespace Corvane {

void DynamicMarker::OnCollisionBegin(const platform::Collision& collision) {
    if (IGroundRester* rester = ResterOf(collision)) rester->OnMovingTouch();
}

} // namespace Corvane

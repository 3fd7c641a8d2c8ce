/*
 * Turns two physics events into level events: a torn joint is logged and reported to the linked
 * PendulumRagroll, if there is one, and a TargetCoin on the entering collider's own object is
 * marked as touched.
 */
#include "mechanics/ropes/rendulum_axis.h"

#include <string>

#include "level/targets/target_coin.h"
#include "mechanics/ropes/pendulum_ragroll.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/scene_object.h"
#include "shell/log/log.h"

namespace Corvane {

void RendulumAxis::OnJointBroken(float force) {
    A::Verbose("RendulumAxis joint broken, force=" + std::to_string(force));
    if (Corvane::PendulumRagroll* pendulum = PendulumRagroll.Get()) pendulum->OnPartFailCollision(false);
}

void RendulumAxis::OnTriggerBegin(platform::Collider& other) {
    if (TargetCoin* coin = other.Object().Get<TargetCoin>()) coin->SetTouch();
}

} // namespace Corvane

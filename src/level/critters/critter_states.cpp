/*
 * Runs a critter through two states, patrol and flee. Create gives each state the agent and the
 * home position, and Execute then moves the body a step per call and asks the agent to switch by
 * state index. Patrol gives way to flee when a core is near, and flee gives way to patrol when the
 * hiding time is up.
 */
#include "level/critters/critter_states.h"

#include <cmath>

#include "level/cores/base_core.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace Corvane {

using platform::Vector3;

// Home is a local position, so the authored points are offsets in the space of the critter's
// parent.
void CritterState::Create(platform::SceneObject& aAgentObject) {
    _agent = aAgentObject.Get<Kivhold::Fsm::KivFsmAgent>();
    _home = aAgentObject.GetTransform().LocalPosition();
}

platform::SceneObject* CritterState::Body() const {
    Kivhold::Fsm::KivFsmAgent* agent = _agent.Get();
    return agent ? &agent->Object() : nullptr;
}

// Without a body it reports arrival. When one step would reach the target it lands exactly on it,
// which prevents overshooting and keeps a near-zero distance out of the division below. At speed 4
// and a frame of 0.5 seconds the step is 2, so a target 5 away is approached by 2 / 5 of the
// offset.
bool CritterState::MoveTowards(Vector3 aTarget, float aSpeed) {
    platform::SceneObject* body = Body();
    if (!body) return true;
    platform::Transform& t = body->GetTransform();
    const Vector3 offset = aTarget - t.LocalPosition();
    const float distance = offset.Magnitude();
    const float step = aSpeed * GetWorld()->GetTime().DeltaTime();
    if (distance <= step || distance <= 1e-5f) {
        t.SetLocalPosition(aTarget);
        return true;
    }
    t.SetLocalPosition(t.LocalPosition() + offset * (step / distance));
    // Faces the way it walks.
    if (std::fabs(offset.x) > 1e-5f) t.SetLocalScale({offset.x < 0 ? -1.0f : 1.0f, 1, 1});
    return false;
}

// Measured between world positions, unlike the moves, because cores need not share the critter's
// parent.
bool CritterState::CoreWithin(float aRadius) const {
    platform::SceneObject* body = Body();
    if (!body) return false;
    const Vector3 at = body->GetTransform().Position();
    for (BaseCore* core : GetWorld()->FindAll<BaseCore>())
        if ((core->GetTransform().Position() - at).Magnitude() <= aRadius) return true;
    return false;
}

// Each return to patrol starts towards pointB, whichever way the critter was heading before.
void CritterPatrol::Enter() { _towardsB = true; }

void CritterPatrol::Execute() {
    // Checked before the step, so the frame that switches to flee makes no patrol move.
    if (CoreWithin(fleeRadius)) {
        if (auto* agent = Agent()) agent->PerformState(fleeStateIndex);
        return;
    }
    if (MoveTowards(_home + (_towardsB ? pointB : pointA), speed)) _towardsB = !_towardsB;
}

void CritterFlee::Execute() {
    // The hiding clock runs only in frames where the critter is at its hide point, so the run
    // there does not count towards hideTime. Enter sets the clock back to zero for the next
    // flight.
    if (!MoveTowards(_home + hidePoint, speed)) return;
    _hidden += GetWorld()->GetTime().DeltaTime();
    if (_hidden >= hideTime)
        if (auto* agent = Agent()) agent->PerformState(patrolStateIndex);
}

void RegisterCritterTypes() {
    static const bool registered = [] {
        // The state machine's own types go first, as both critter states are registered with
        // KivFsmState as their base.
        Kivhold::Fsm::RegisterFsmTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<CritterPatrol, Kivhold::Fsm::KivFsmState>("CritterPatrol")
            .Field("pointA", &CritterPatrol::pointA)
            .Field("pointB", &CritterPatrol::pointB)
            .Field("speed", &CritterPatrol::speed)
            .Field("fleeRadius", &CritterPatrol::fleeRadius)
            .Field("fleeStateIndex", &CritterPatrol::fleeStateIndex);
        types.AddComponentType<CritterFlee, Kivhold::Fsm::KivFsmState>("CritterFlee")
            .Field("hidePoint", &CritterFlee::hidePoint)
            .Field("speed", &CritterFlee::speed)
            .Field("hideTime", &CritterFlee::hideTime)
            .Field("patrolStateIndex", &CritterFlee::patrolStateIndex);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane

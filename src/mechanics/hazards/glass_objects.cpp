/*
 * Judges whether a contact is hard enough to break the glass, asks the shatter kit to split it and
 * pushes the pieces apart. Collision begin and stay both pass through React to CreateShatter,
 * which weighs the hit and schedules Shatter; the kit's result comes back in PostSplit.
 * _allowCollision gates the start and is cleared once Shatter runs, while LockSound stops both
 * Shatter and the final push early.
 */
#include "mechanics/hazards/glass_objects.h"

#include "level/active/manager_controllers.h"
#include "level/targets/knockable_target.h"
#include "mechanics/hazards/dynamic_object_controller.h"
#include "mechanics/hazards/glass_impuls_exception.h"
#include "platform/base/number_text.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/physics_queries.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/message.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

std::string NameOf(const platform::SceneObject* object) { return object ? object->Name() : "null"; }
std::string Number(float value) { return platform::FormatGeneral(value); }

} // namespace

void GlassObjects::OnFrame() {
    if (platform::World* world = GetWorld()) _timeSinceInstantiated += world->GetTime().DeltaTime();
}

void GlassObjects::React(const platform::Collision& collision) {
    if (IsDebug)
        A::Log(std::string("GlassObjects _allowCollision=") + platform::BoolText(_allowCollision) +
               "   gameObject=" + Object().Name() + " collision=" + NameOf(collision.object));
    if (_allowCollision) CreateShatter(collision);
}

void GlassObjects::CreateShatter(const platform::Collision& collision) {
    float wi = 1.0f;
    float wv = 1.0f;
    if (collision.object) {
        if (const auto* weights = collision.object->Get<GlassImpulsException>()) {
            wi = weights->AddImpulsFoeff;
            wv = weights->AddVelocityFoeff;
        }
    }
    // Contacts in the glass's first cooldownTime seconds are ignored altogether and do not reach
    // the recorded maxima either.
    if (_timeSinceInstantiated < cooldownTime) return;
    // An impulse of 0.004 from an object with AddImpulsFoeff 3 counts as 0.012 and passes the
    // default threshold of 0.01; exactly 0.01 would not.
    const float impulse = wi * collision.impulse.Magnitude();
    const float velocity = wv * collision.relativeVelocity.Magnitude();
    // Recorded before the threshold test, so hits too weak to break anything show up as well.
    if (impulse > MaxImpuls) MaxImpuls = impulse;
    if (velocity > MaxVelocity) MaxVelocity = velocity;
    const bool criticImpuls = impulse > breakImpuls;
    const bool criticVelocity = velocity > breakVelocity;
    if (IsDebug)
        A::Log("GlassObjects impulse=" + Number(impulse) + "   velocity=" + Number(velocity) +
               "  criticImpuls=" + platform::BoolText(criticImpuls) + "   criticVelocity=" +
               platform::BoolText(criticVelocity) + "    " + NameOf(collision.object));
    // Either measure is enough by itself: a light but fast object can break the glass, and so can
    // a slow, heavy push.
    if (!criticImpuls && !criticVelocity) return;
    for (const platform::CollisionContact& contact : collision.contacts) {
        // The first contact made with the reported collider decides where the glass breaks; when
        // none matches, nothing is scheduled.
        if (contact.otherCollider != collision.collider) continue;
        if (!contact.thisCollider) return;
        platform::Handle<platform::Collider> own(contact.thisCollider);
        const platform::Vector3 point = contact.point;
        // The collision belongs to the caller and may be gone when the delay ends, so the point is
        // copied and the collider held by a handle that Shatter checks.
        After(BreakDelay, [this, own, point] { Shatter(own, point); });
        return;
    }
}

void GlassObjects::Shatter(platform::Handle<platform::Collider> own, platform::Vector3 point) {
    _allowCollision = false;
    // Glass with LockSound set stops here, before both the sound and the message to the kit.
    if (LockSound) return;
    if (auto* controller = ManagerControllers::GetController<DynamicObjectController>()) controller->GlassBreaked();
    // Nobody may be listening (glass without the kit): then it only sounded and stops reacting.
    if (platform::Collider* collider = own.Get())
        platform::SendMessage(collider->Object(), "Shatter", platform::MethodArgument::Vector(point));
}

void GlassObjects::PostSplit(const std::vector<platform::SceneObject*>& fragments) {
    for (platform::SceneObject* fragment : fragments) {
        auto* glass = fragment ? fragment->Get<GlassObjects>() : nullptr;
        if (!glass) continue;
        // The two flags work at different places: _allowCollision keeps React from going further,
        // and LockSound ends Shatter and PostSplit early.
        glass->LockSound = true;
        glass->_allowCollision = false;
        if (auto* body = fragment->Get<platform::RigidBody>()) {
            // Frozen or kinematic pieces would not answer to the explosion force below, so they
            // are freed first.
            body->SetConstraints(platform::physics::FreezeNone);
            body->SetKinematic(false);
        }
        for (Traget* target : fragment->GetAll<Traget>()) target->Destroy();
        fragment->SetLayer(kFragmentLayer);
    }
    if (LockSound) return;
    const platform::Vector3 center = GetTransform().Position();
    // The reach is the glass's own local x scale, so a pane scaled to 2 pushes bodies within 2
    // units of its position.
    const float radius = GetTransform().LocalScale().x;
    for (platform::Collider* collider : platform::Physics::OverlapSphere(center, radius, FragmentImpulsMask)) {
        if (IsDebug) A::Log("GlassObjects col=" + collider->Object().Name());
        // Scaling by mass gives light and heavy pieces the same push for their weight: with
        // PowerFragments 10, a mass of 0.5 gets 5 and a mass of 2 gets 20.
        if (platform::RigidBody* body = collider->AttachedRigidBody())
            body->AddExplosionForce(PowerFragments * body->mass, center, 5.0f, 3.0f);
    }
}

} // namespace Corvane

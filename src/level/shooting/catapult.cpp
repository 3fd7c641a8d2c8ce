/*
 * Takes one core at a time from charged to swinging to shot. Initialize must come first, since it
 * caches the rope and the pivot's starting rotation. Charge then places the core at the rope's
 * joint, StartSwing hinges it to the joint's body and hands it to physics, and Shoot breaks that
 * hinge. CatapultMode records the step reached, and while updateCoreTrack_ is set each physics
 * step can redraw the predicted flight.
 */
#include "level/shooting/catapult.h"

#include <cmath>

#include "level/active/manager_controllers.h"
#include "level/cores/base_core.h"
#include "level/utils/audio_player.h"
#include "mechanics/ropes/i_rope.h"
#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/line_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Corvane {

using platform::Vector3;

IRope* Catapult::Rope_() const { return &platform::Must(rope_.Get(), "catapult rope (IRope on Rope)"); }

void Catapult::Initialize() {
    ActiveObject::Initialize();
    platform::SceneObject& rope = Rope.Must();
    rope_ = rope.Get<IRope>();
    platform::Transform& axis = Axis.Must();
    Rope_()->Initialize(axis.Object().Get<platform::RigidBody>());
    trackLineRenderer_ = Object().Get<platform::LineRenderer>();
    startRot_ = axis.Rotation();
}

void Catapult::Activate() {
    ActiveObject::Activate();
    // ShootController activates the catapult before each Charge, so a new core is placed with the
    // pivot back in its starting pose.
    Axis.Must().SetRotation(startRot_);
}

void Catapult::Deactivate() {
    ActiveObject::Deactivate();
    // Uses the handle directly instead of Rope_(), which requires a rope, so a catapult without
    // one can still be deactivated.
    if (IRope* rope = rope_.Get()) rope->SetDeacive();
    curCore_ = nullptr;
    CatapultMode = СatapultMode::empty;
    updateCoreTrack_ = false;
    if (auto* line = trackLineRenderer_.Get()) line->SetEnabled(false);
}

Vector3 Catapult::GetCorePosition() {
    IRope* rope = Rope_();
    // The side is set before the read, so the position returned belongs to the current Side.
    rope->SetCourse(Side);
    return rope->GetJointPosition();
}

void Catapult::Charge(BaseCore* aCore) {
    curCore_ = aCore;
    BaseCore& core = platform::Must(aCore, "core to charge");
    core.GetTransform().SetPosition(GetCorePosition());
    Rope_()->SetCore(&core.GetTransform());
    Rope_()->SetActivate();
    CatapultMode = СatapultMode::charged;
}

void Catapult::StartSwing() {
    BaseCore& core = curCore_.Must();
    core.SetHingeJointWith(Rope_()->GetJointBody());
    if (ShowTrace) {
        if (auto* line = trackLineRenderer_.Get()) {
            line->worldSpace = true;
            // Cutting the line to one point drops the last shot's frozen prediction before the
            // line is enabled again.
            line->SetPointCount(1);
            line->SetPoint(0, Vector3{});
            line->SetPointCount(N_TRAJECTORY_POINTS);
            line->SetEnabled(true);
        }
    }
    Rope_()->SetActivate();
    // Released only after the hinge is in place, so the core swings instead of falling freely.
    if (platform::RigidBody* body = core.Rigidbody()) body->SetKinematic(false);
    updateCoreTrack_ = true;
    CatapultMode = СatapultMode::swing;
}

void Catapult::Shoot() {
    if (auto* audio = ManagerControllers::GetController<AudioPlayer>()) audio->Play("Shoot");
    if (BaseCore* core = curCore_.Get()) core->BreakJoint();
    Rope_()->SetDeacive();
    // The line stays where it is: the last prediction, frozen.
    updateCoreTrack_ = false;
    // ShootController shoots only in swing mode, so further taps do nothing until the next
    // StartSwing.
    CatapultMode = СatapultMode::empty;
}

float Catapult::GetEndX() const { return PosCam.Must().Position().x; }

// Splits the velocity into speed and angle, then applies constant gravity along -y. From p = (0,
// 0) with v = (3, 4) and g = 10, the speed is 5, and point 10 (t = 1 s) is x = 3, y = 4 - 5 = -1.
// The last point, 29, is at t = 2.9 s.
std::vector<Vector3> Catapult::Trajectory(Vector3 p, Vector3 v, float g) {
    const float s = v.Magnitude();
    const float a = std::atan2(v.y, v.x);
    std::vector<Vector3> points;
    points.reserve(N_TRAJECTORY_POINTS);
    for (int i = 0; i < N_TRAJECTORY_POINTS; ++i) {
        const float t = kTrajectoryStep * static_cast<float>(i);
        points.push_back({p.x + std::cos(a) * s * t, p.y + std::sin(a) * s * t - 0.5f * g * t * t, 0.0f});
    }
    return points;
}

void Catapult::OnPhysicsStep() {
    if (updateCoreTrack_ && ShowTrace) UpdateTrack();
}

void Catapult::UpdateTrack() {
    BaseCore* core = curCore_.Get();
    platform::LineRenderer* line = trackLineRenderer_.Get();
    platform::RigidBody* body = core ? core->Rigidbody() : nullptr;
    if (!body || !line) return;
    float g = 9.81f;  // the default gravity, before any physics world exists
    // Only the strength of gravity is taken; Trajectory applies it downwards whatever its real
    // direction.
    if (auto* space = platform::PhysicsSpace::Find(platform::World::Current()))
        g = space->Simulation().Gravity().Magnitude();
    const std::vector<Vector3> points =
        Trajectory(core->GetTransform().Position(), body->Velocity() * koeffVelosity, g);
    line->SetPointCount(N_TRAJECTORY_POINTS);
    for (int i = 0; i < N_TRAJECTORY_POINTS; ++i) line->SetPoint(i, points[static_cast<std::size_t>(i)]);
}

} // namespace Corvane

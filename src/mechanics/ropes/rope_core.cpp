/*
 * Copies a core from its template, hangs it on the rope and lets it swing until it is cut off. The
 * steps depend on their order: Initialize finds the rope and hands it the axis body, CreateCore
 * fills the core handle, Charge places the core and StartSwing joins it to the anchor.
 * CatapultMode follows along, from charged to swing to empty.
 */
#include "mechanics/ropes/rope_core.h"

#include "level/active/manager_controllers.h"
#include "level/cores/base_core.h"
#include "level/utils/audio_player.h"
#include "platform/log/console.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/world.h"

namespace Corvane {

BaseCore* RopeCore::Core() const { return curCore_.Get(); }

IRope& RopeCore::Rope_() const { return platform::Must(rope_.Get(), "rope (IRope on Rope)"); }

void RopeCore::OnCreated() {
    Initialize();
    ActiveObject::Activate();
    CreateCore();
    Charge();
    StartSwing();
}

void RopeCore::Initialize() {
    ActiveObject::Initialize();
    rope_ = Rope.Must().Get<IRope>();
    Rope_().Initialize(Axis.Must().Object().Get<platform::RigidBody>());
}

void RopeCore::CreateCore() {
    BaseCore* core = CoreItem.corePrefab ? CoreItem.corePrefab->Root().Get<BaseCore>() : nullptr;
    if (!core) {
        platform::console::Error("RopeCore: its core template has no core on its root", this);
        // The core handle is left untouched; at creation it is still empty, so Charge and
        // StartSwing return early and the mode stays empty.
        return;
    }
    platform::SceneObject& copy = platform::World::Current().Instantiate(CoreItem.corePrefab->Root(), &Object());
    BaseCore* made = copy.Get<BaseCore>();
    made->SetTrack(CoreItem.coreTrack ? &CoreItem.coreTrack->Root() : nullptr);
    made->SetShotTrack(CoreItem.coreShotTrack ? &CoreItem.coreShotTrack->Root() : nullptr);
    made->SetMaterial(CoreItem.coreMaterial);
    curCore_ = made;
}

void RopeCore::Charge() {
    BaseCore* core = curCore_.Get();
    if (!core) return;
    core->Initialize();
    core->GetTransform().SetPosition(GetCorePosition());
    // The rope needs the core before it is activated, because activation already draws the far end
    // at the core's position.
    Rope_().SetCore(&core->GetTransform());
    Rope_().SetActivate();
    CatapultMode = СatapultMode::charged;
}

platform::Vector3 RopeCore::GetCorePosition() {
    // Always hangs the core on the positive side; for a Cable that is Lenght along local x.
    Rope_().SetCourse(1);
    return Rope_().GetJointPosition();
}

void RopeCore::StartSwing() {
    BaseCore* core = curCore_.Get();
    if (!core) return;
    core->SetHingeJointWith(Rope_().GetJointBody());
    Rope_().SetActivate();
    // Handed over to the physics after the hinge is requested, so the core does not start out as a
    // free body.
    if (platform::RigidBody* body = core->Rigidbody()) body->SetKinematic(false);
    CatapultMode = СatapultMode::swing;
}

void RopeCore::Break() {
    if (auto* audio = ManagerControllers::GetController<AudioPlayer>()) audio->Play("Shoot");
    // The handle is kept, unlike in Deactivate, so Core() can still return the core after the cut.
    if (BaseCore* core = curCore_.Get()) core->BreakJoint();
    Rope_().SetDeacive();
    CatapultMode = СatapultMode::empty;
}

void RopeCore::Deactivate() {
    ActiveObject::Deactivate();
    // Tests the handle instead of going through Rope_(), so deactivating does not depend on a rope
    // having been found.
    if (IRope* rope = rope_.Get()) rope->SetDeacive();
    curCore_ = nullptr;
    CatapultMode = СatapultMode::empty;
}

} // namespace Corvane

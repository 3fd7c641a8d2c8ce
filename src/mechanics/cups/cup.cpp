/*
 * Runs a repeating test that counts bubbles in a trigger and ends in a burst, a failure or another
 * wait. Activate prepares the inner tube and starts the repeat; TestCount clears the tallies and
 * enables the trigger, OnTriggerBegin fills them, and Evaluate decides one frame later. Bursting
 * hands the collected colours to the tube, moves it out of the cup and destroys what is left
 * inside. Separately, a physics-step counter limits how often bubble hits make a sound.
 */
#include "mechanics/cups/cup.h"

#include <algorithm>

#include "framework/cameras/kiv_camera_shake.h"
#include "level/active/manager_controllers.h"
#include "level/camera/camera_mover.h"
#include "level/outcome/level_outcome.h"
#include "level/utils/delay.h"
#include "mechanics/bubbles/bubble_item.h"
#include "mechanics/bubbles/tube.h"
#include "mechanics/bubbles/tube_controller.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

// The same string is registered for Cup::TestCount in cups_types.cpp; a rename has to change both.
constexpr const char* kTestMethod = "TestCount";

void ShakeMainCamera() {
    platform::CameraComponent* camera = platform::CameraComponent::Main();
    if (!camera) return;
    if (auto* shake = camera->Object().FindInParents<Kivhold::Cameras::KivCameraShake>()) shake->Shake();
}

} // namespace

Tube* Cup::GetTube() const { return _tube.Get(); }

void Cup::OnFirstFrame() {
    // Cancels a repeat left by an earlier Activate, so the test is not scheduled twice.
    Deactivate();
    Activate();
}

void Cup::Activate() {
    ActiveObject::Activate();
    _count = 0;
    Object().SetActive(true);
    _tube = Object().FindInChildren<Tube>(true);
    if (Tube* tube = _tube.Get()) {
        if (platform::MeshRenderer* mesh = MeshMaterial.Get()) tube->SetTubeMaterial(*mesh->SharedMaterial());
        // The rings are filled now, while the cup is still whole, so a burst does not have to
        // create the bubbles.
        tube->Initialize();
        tube->Object().SetActive(false);
        if (auto* tubes = ManagerControllers::GetController<TubeController>()) tubes->AddTube(tube);
    } else {
        A::Warning("cup " + Object().Name() + " has no tube inside: bursting releases nothing", "[Cup]", this);
    }
    InvokeRepeating(kTestMethod, TestDelay, TestDelay);
}

void Cup::Deactivate() {
    ActiveObject::Deactivate();
    if (Tube* tube = _tube.Get()) tube->Deactivate();
    SetTriggerEnabled(false);
    _testing = false;
    CancelInvoke(kTestMethod);
}

void Cup::SetTriggerEnabled(bool enabled) {
    if (platform::Collider* trigger = Trigger.Get()) trigger->SetEnabled(enabled);
}

void Cup::TestCount() {
    _count = 0;
    _enemyExist = false;
    _listBubbleMat.clear();
    _testing = true;
    SetTriggerEnabled(true);
    Delay::Frames(this, 1, [this] { Evaluate(); });
}

void Cup::OnTriggerBegin(platform::Collider& other) {
    if (!IsActive || !_testing) return;
    BubbleItem* bubble = other.Object().Get<BubbleItem>();
    if (!bubble)
        if (platform::RigidBody* body = other.AttachedRigidBody()) bubble = body->Object().Get<BubbleItem>();
    if (!bubble) return;
    _count += 1;
    if (bubble->Type == BubbleType::Enemy) _enemyExist = true;
    if (_count == 1)
        if (platform::SceneObject* label = TextMultiple.Get()) label->SetActive(false);
    const platform::Color colour = bubble->MyMaterial().color;
    const bool known = std::any_of(_listBubbleMat.begin(), _listBubbleMat.end(),
                                   [&](const platform::Material& m) { return m.color == colour; });
    if (!known) _listBubbleMat.push_back(bubble->MyMaterial());
}

void Cup::Evaluate() {
    _testing = false;
    SetTriggerEnabled(false);
    // With CountFull 25, 24 bubbles wait for the next test and 25 decide it; ActivateOnStart
    // decides at the first test whatever the count. An enemy bubble matters only once this
    // condition holds.
    if (IsActive && (_count >= CountFull || ActivateOnStart)) {
        if (_enemyExist) {
            FailCup();
        } else {
            Burst();
        }
    }
    if (IsDebug) A::Log("Cup _count=" + std::to_string(_count) + "   " + Object().Name());
}

void Cup::FailCup() {
    if (platform::SceneObject* surface = Surface.Get())
        for (platform::MeshRenderer* mesh : surface->FindAllInChildren<platform::MeshRenderer>(true))
            mesh->SetMaterial(std::make_shared<platform::Material>(DieMaterial));
    Deactivate();
    ShakeMainCamera();
    LevelOutcome::Fail();
}

void Cup::Burst() {
    _burst = true;
    platform::SceneObject* parent = Object().Parent();
    if (Tube* tube = _tube.Get()) {
        tube->AddBubbleMaterials(_listBubbleMat);
        tube->Activate();
        // Activate may overwrite DelayNew from the shared delay, so the bonus is subtracted
        // afterwards. If Activate sets 0 and MoreBubbles is 1, the delay becomes -1 and the tube
        // releases two bubbles each step.
        tube->DelayNew -= MoreBubbles;
        // The tube, like the blast, has to leave the cup before the loop below destroys the
        // children.
        tube->Object().SetParent(parent, true);
    }
    if (platform::SceneObject* blast = Blast.Get()) {
        blast->SetParent(parent, true);
        blast->SetActive(true);
    }
    if (auto* mover = Object().Get<CameraMover>()) mover->Activate();
    CancelInvoke(kTestMethod);
    // Going from the last child down keeps the remaining indices valid if Destroy shortens the
    // list.
    for (std::size_t i = Object().ChildCount(); i-- > 0;) Object().Child(i).Destroy();
    if (auto* body = Object().Get<platform::RigidBody>()) body->Destroy();
    SetTriggerEnabled(false);
}

void Cup::OnPhysicsStep() {
    const int before = _counterSound;
    _counterSound += 1;
    // The counter runs freely and allows a sound again on every fourth step, when it sees 3 after
    // 0, 1 and 2. However many bubbles hit in between, at most one of them is heard.
    if (_delaySound < before) {
        _counterSound = 0;
        _soundCollision = true;
    }
}

void Cup::OnCollisionBegin(const platform::Collision& collision) {
    if (!IsActive || !_soundCollision || !collision.object || !collision.object->Get<BubbleItem>()) return;
    _soundCollision = false;
    if (auto* glass = GlassSound.Get()) glass->Play();
    if (auto* buzz = VibrationSound.Get()) buzz->Play();
}

} // namespace Corvane

/*
 * Runs a shot from loading a core to judging the last one. Initialize must come first, since it
 * finds the catapult and the core generator that the other steps demand. Activate with an entity
 * then places the catapult and calls PreparedCore, which recalls any old core before Charge loads
 * a new one and Swing starts the catapult. A tap or Space leads to Shoot while the catapult
 * swings, and the core's fall past the lower edge is reported to the locations controller.
 * TestLastShoot starts polling that fails the level once the core rests.
 */
#include "level/shooting/shoot_controller.h"

#include <string>

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/locations/locations_controller.h"
#include "level/cores/base_core.h"
#include "level/cores/cores_generator.h"
#include "level/outcome/level_outcome.h"
#include "level/shooting/catapult.h"
#include "level/shooting/side_controller.h"
#include "level/utils/delay.h"
#include "platform/base/culture.h"
#include "platform/base/number_text.h"
#include "platform/input/input.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"
#include "shell/log/log.h"

namespace Corvane {

using platform::Vector3;

BaseCore* ShootController::CurrentCore() const { return currentCore_.Get(); }

Catapult* ShootController::GetCatapult() const { return catapult_.Get(); }

void ShootController::Initialize() {
    ActiveObject::Initialize();
    // Optional: without them (the catapult demo) a shot has no fall test and no location outcome.
    levelCamera_ = ManagerControllers::GetController<LevelCamera>();
    locationsController_ = ManagerControllers::GetController<LocationsController>();
    Catapult& catapult = platform::Must(platform::World::Current().FindFirst<Catapult>(), "Catapult in the scene");
    catapult_ = &catapult;
    catapult.Initialize();
    CoresGenerator& generator =
        platform::Must(ManagerControllers::GetController<CoresGenerator>(), "CoresGenerator in the registry");
    coresGenerator_ = &generator;
    generator.Initialize();
    PutGeneratorAtCentre();
    if (auto* touch = ManagerControllers::GetController<TouchDetector>())
        touch->EventPointerDown.Add(Life(), this, &ShootController::OnPointerDown);
    sideController_ = ManagerControllers::GetController<SideController>();
}

void ShootController::Activate(platform::SceneEntity*) {
    if (!IsInitialized) return;
    ActiveObject::Activate();
    // A location without the marker leaves the catapult where it stands (on the camera rig).
    if (auto* locations = ManagerControllers::GetController<LocationsController>())
        if (Location* location = locations->CurLocation())
            if (platform::Transform* stand = location->GetPendulumRagdoll()) {
                platform::Transform& catapult = catapult_.Must().GetTransform();
                catapult.SetPosition(stand->Position());
                catapult.SetRotation(stand->Rotation());
            }
    // Read after the catapult has been moved, so that the position belongs to its new place.
    PreparedCore(catapult_.Must().GetCorePosition());
}

void ShootController::Deactivate() {
    ActiveObject::Deactivate();
    // Drops the wait started by TestLastShoot, whose callback holds a plain this.
    Delay::CancelAll(this);
    if (SideController* side = sideController_.Get()) side->ShowAllButtons(false);
}

// With no core left from an earlier shot, charging happens at once. Otherwise the old core turns
// kinematic and loses its collider, so that physics does not disturb its 0.25 s flight to pos, and
// the new core is charged after that flight.
void ShootController::PreparedCore(Vector3 pos) {
    BaseCore* old = currentCore_.Get();
    if (!old) {
        Charge();
        Swing();
        return;
    }
    if (platform::RigidBody* body = old->Rigidbody()) body->SetKinematic(true);
    if (auto* collider = old->Object().Get<platform::Collider>()) collider->SetEnabled(false);
    old->ShowShotTrack(false);
    // The tween ends later, when either object may be gone, so the callback holds handles and
    // checks each before use.
    platform::Handle<ShootController> self = this;
    platform::Handle<BaseCore> recalled = old;
    platform::MoveTo(old->GetTransform(), pos, 0.25f)
        .SetEase(platform::Ease::InOutFlash)
        .OnComplete([self, recalled] {
            if (BaseCore* core = recalled.Get()) core->Object().Destroy();
            if (ShootController* controller = self.Get()) {
                controller->Charge();
                controller->Swing();
            }
        });
}

void ShootController::Charge() {
    BaseCore& core = platform::Must(coresGenerator_.Must().GetCore(), "core from the generator");
    currentCore_ = &core;
    core.Object().SetParent(&Object());
    core.Initialize();
    Catapult& catapult = catapult_.Must();
    catapult.Activate();
    catapult.Charge(&core);
}

void ShootController::Swing() {
    catapult_.Must().StartSwing();
    if (SideController* side = sideController_.Get()) side->InteractableAllButtons(false);
    EventStartSwing.Raise();
}

void ShootController::OnPointerDown(const TouchData&) {
    if (!IsActive || lockShoot_) return;
    Catapult* catapult = catapult_.Get();
    if (catapult && catapult->CatapultMode == Catapult::СatapultMode::swing) Shoot();
}

void ShootController::OnFrame() {
    // Space shoots like a tap, on every device; not while the game stands still (the pause
    // popup), where a tap reaches the popup and never the level.
    if (GetWorld() && GetWorld()->GetTime().TimeScale() == 0.0f) return;
    // OnPointerDown ignores its argument, so a default TouchData will do, and its active, lock and
    // swing checks hold for the key too.
    if (auto* input = platform::Input::CurrentOrNull(); input && input->KeyPressed(platform::Key::Space))
        OnPointerDown(TouchData{});
}

void ShootController::Shoot() {
    catapult_.Must().Shoot();
    if (LocationsController* locations = locationsController_.Get()) locations->TestTimeFailAflerShot();
    coresGenerator_.Must().ShowLeft();
    if (SideController* side = sideController_.Get()) side->InteractableAllButtons(true);
    PutGeneratorAtCentre();
    if (BaseCore* core = currentCore_.Get()) {
        // The fall test needs both the camera and its edge marker; with either absent the core is
        // still shot but gets no edge to test.
        if (LevelCamera* camera = levelCamera_.Get())
            if (platform::Transform* edge = camera->DownScreenPosition.Get()) core->AllowTestDownTarget(edge);
        core->EventTargetDownReached.Add(Life(), this, &ShootController::OnEventCoreTargetDownReached);
    }
    EventShoot.Raise();
}

// Retires a core that has fallen out of view: drag 8 slows it and the collider goes off. The
// handler unsubscribes before the location is told, so one shot reports its fall here once.
void ShootController::OnEventCoreTargetDownReached() {
    BaseCore* core = currentCore_.Get();
    if (!core) return;
    core->ShowShotTrack(false);
    if (platform::RigidBody* body = core->Rigidbody()) body->SetDrag(8.0f);
    if (auto* collider = core->Object().Get<platform::Collider>()) collider->SetEnabled(false);
    core->EventTargetDownReached.Remove(this, &ShootController::OnEventCoreTargetDownReached);
    if (LocationsController* locations = locationsController_.Get()) locations->OnTragetDownReached();
}

void ShootController::TestLastShoot() {
    A::Log("ShootController TestLastShoot");
    // The first TestFail comes 5 s after the call: 4 s of waiting, then the 1 s initial delay;
    // later ones follow at 1 s intervals. A win during the wait starts no polling.
    Delay::Second(this, 4.0f, [this] {
        if (!LevelOutcome::IsWon()) InvokeRepeating("TestFail", 1.0, 1.0);
    });
}

void ShootController::TestFail() {
    if (LevelOutcome::IsWon()) {
        CancelInvoke("TestFail");
        return;
    }
    BaseCore* core = platform::World::Current().FindFirst<BaseCore>();
    if (core) {
        // A core without a rigid body counts as speed 0, hence at rest. At 0.5 the test returns
        // and tries again a second later; at 0.1 it goes on to the fail.
        const float speed = core->Rigidbody() ? core->Rigidbody()->Velocity().Magnitude() : 0.0f;
        A::Log("ShootController TestFail core velocity=" + platform::FormatGeneral(speed, platform::CurrentCulture()));
        if (speed >= 0.2f) return;
    }
    // Cancelled before Fail, so this repeat does not fail the level a second time.
    CancelInvoke("TestFail");
    // The core came to rest (or is gone).
    LevelOutcome::Fail();
}

// True disables the side buttons and also makes OnPointerDown ignore taps and Space; false lifts
// both.
void ShootController::LockSideMove(bool aLock) {
    if (SideController* side = sideController_.Get()) side->InteractableAllButtons(!aLock);
    lockShoot_ = aLock;
}

void ShootController::PutGeneratorAtCentre() {
    platform::Transform& transform = coresGenerator_.Must().GetTransform();
    Vector3 position = transform.Position();
    position.x = 0.0f;
    transform.SetPosition(position);
}

} // namespace Corvane

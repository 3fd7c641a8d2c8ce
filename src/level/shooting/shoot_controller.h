#pragma once
// Runs the shot sequence: a new core, charge, swing, the tap that shoots, and the recall of
// the old core when the next location (or a restart) wants a new one.
#include "level/active/active_object.h"
#include "level/shooting/touch_detector.h"
#include "platform/flow/event.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"

namespace Corvane {

class BaseCore;
class Catapult;
class CoresGenerator;
class LevelCamera;
class LocationsController;
class SideController;

class ShootController : public ActiveObject {
public:
    platform::Event<> EventShoot;
    // Subscribed to by the tutorials; nothing raises them.
    platform::Event<> EventMoveRightSide;
    platform::Event<> EventMoveLeftSide;
    platform::Event<> EventStartSwing;

    void Initialize() override;
    // The inherited Activate() only sets the flag (the zombie levels call it).
    using ActiveObject::Activate;
    // Called by a location's callbacks when the camera has arrived; the location is not used.
    void Activate(platform::SceneEntity* aLocation);
    void Deactivate() override;

    void PreparedCore(platform::Vector3 pos);
    void Charge();
    void Swing();
    void Shoot();
    void OnPointerDown(const TouchData& data);
    void OnEventCoreTargetDownReached();
    void TestLastShoot();
    void TestFail();
    void LockSideMove(bool aLock);

    BaseCore* CurrentCore() const;
    Catapult* GetCatapult() const;

protected:
    void OnFrame() override;

private:
    void StartFailTests();
    void PutGeneratorAtCentre();

    platform::Handle<CoresGenerator> coresGenerator_;
    platform::Handle<BaseCore> currentCore_;
    platform::Handle<LevelCamera> levelCamera_;
    platform::Handle<LocationsController> locationsController_;
    platform::Handle<Catapult> catapult_;
    platform::Handle<SideController> sideController_;
    bool lockShoot_ = false;
};

} // namespace Corvane

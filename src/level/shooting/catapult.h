#pragma once
// Holds the rope, the pivot and the trajectory line; the core swings on a hinge to the pivot's
// body and flies on with its swing velocity when shot.
#include <vector>

#include "level/active/active_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/components/line_renderer.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

class BaseCore;
class IRope;

class Catapult : public ActiveObject {
public:
    // The type's first letter is the Cyrillic Es; the property below is spelled with a Latin C.
    enum class СatapultMode { empty = 0, charged = 1, swing = 2 };
    static constexpr int N_TRAJECTORY_POINTS = 30;
    static constexpr float kTrajectoryStep = 0.1f;  // seconds of flight between two points

    // Authored.
    platform::Handle<platform::SceneObject> Rope;  // carries the rope (an IRope)
    platform::Handle<platform::Transform> PosCam;
    float koeffVelosity = 1.0f;
    platform::Handle<platform::Transform> Axis;  // the pivot, with the body the core is hinged to
    int Side = 1;                                 // +1 or -1 along the rope's local x
    bool ShowTrace = false;

    СatapultMode CatapultMode = СatapultMode::empty;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    platform::Vector3 GetCorePosition();
    void Charge(BaseCore* aCore);
    void StartSwing();
    void Shoot();
    float GetEndX() const;

    // Where a core at p moving at v would be every 0.1 s under gravity g, in the plane z = 0.
    static std::vector<platform::Vector3> Trajectory(platform::Vector3 p, platform::Vector3 v, float g);

protected:
    void OnPhysicsStep() override;

private:
    void UpdateTrack();
    IRope* Rope_() const;

    platform::Handle<BaseCore> curCore_;
    platform::Handle<IRope> rope_;
    platform::Quaternion startRot_ = platform::Quaternion::identity;
    platform::Handle<platform::LineRenderer> trackLineRenderer_;
    bool updateCoreTrack_ = false;
};

} // namespace Corvane

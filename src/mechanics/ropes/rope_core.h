#pragma once
// A shootable core hung on a cable when the level is created; it swings at once, and Break()
// (bound to the level's taps in its data) cuts it loose.
#include <cstdint>

#include "level/active/active_object.h"
#include "level/cores/core_item.h"
#include "mechanics/ropes/i_rope.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

class BaseCore;

class RopeCore : public ActiveObject {
public:
    // The type's first letter is the Cyrillic Es; the property below is spelled with a Latin C.
    enum class СatapultMode : std::int32_t { empty = 0, charged = 1, swing = 2 };

    // Authored.
    Corvane::CoreItem CoreItem;
    platform::Handle<platform::SceneObject> Rope;  // carries the IRope
    platform::Vector3 CoreImpuls;                   // kept for authored data; not read
    float koeffVelosity = 1.0f;                     // kept for authored data; not read
    platform::Handle<platform::Transform> Axis;     // its rigid body anchors the rope

    СatapultMode CatapultMode = СatapultMode::empty;

    void Initialize() override;
    void Deactivate() override;
    void CreateCore();
    void Charge();
    void StartSwing();
    void Break();
    platform::Vector3 GetCorePosition();

    BaseCore* Core() const;

protected:
    void OnCreated() override;

private:
    IRope& Rope_() const;

    platform::Handle<BaseCore> curCore_;
    platform::Handle<IRope> rope_;
};

} // namespace Corvane

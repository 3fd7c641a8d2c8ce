/*
 * Gathers the level's dynamic objects, initializes them, later puts their bodies to sleep, and
 * rations the glass sounds. OnFirstFrame activates the controller only if nothing did so before;
 * GlassObjects reports its breaks through GlassBreaked.
 */
#include "mechanics/hazards/dynamic_object_controller.h"

#include <string>

#include "level/active/manager_controllers.h"
#include "level/utils/audio_player.h"
#include "mechanics/hazards/dynamic_object.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/world.h"

namespace Corvane {

namespace {
constexpr int kGlassSounds = 5;
}

void DynamicObjectController::OnFirstFrame() {
    if (!IsActive) Activate();
}

void DynamicObjectController::Activate() {
    ActiveObject::Activate();
    _nonrecurringRandom = std::make_unique<NonrecurringRandom>(1, kGlassSounds);
    // A repeated Activate rebuilds the list instead of adding the same objects twice.
    _dynamicObjects.clear();
    platform::World* world = GetWorld();
    if (!world) return;
    for (DynamicObject* object : world->FindAll<DynamicObject>()) {
        object->Initialize();
        _dynamicObjects.emplace_back(object);
    }
    After(SleepDelay, [this] {
        for (const auto& handle : _dynamicObjects) {
            // Objects may be destroyed during SleepDelay, so each handle is resolved again here.
            DynamicObject* object = handle.Get();
            if (platform::RigidBody* body = object ? object->Rigidbody() : nullptr) body->Sleep();
        }
    });
}

void DynamicObjectController::GlassBreaked() {
    platform::World* world = GetWorld();
    if (!world) return;
    const double now = world->GetTime().GameTime();
    // With a cooldown of 0.25, a sound at 10.0 s silences breaks up to and including 10.25 s.
    // Dropped breaks do not move the stored time, so steady breaking still sounds.
    if (now - _timeSinceGlassBreaked <= CooldownGlassBreaked) return;
    if (!_nonrecurringRandom) _nonrecurringRandom = std::make_unique<NonrecurringRandom>(1, kGlassSounds);
    const std::string name = "Steklo_" + std::to_string(_nonrecurringRandom->GetRandomNumber());
    if (auto* player = ManagerControllers::GetController<AudioPlayer>()) player->Play(name);
    _timeSinceGlassBreaked = now;
    _glassSounds += 1;
    _lastGlassSound = name;
}

} // namespace Corvane

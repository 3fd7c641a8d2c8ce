#pragma once
// A container with a tube inside. Every TestDelay seconds it opens its trigger for one physics
// step and counts the bubbles inside; with CountFull of them it bursts and lets its tube pour
// on (with the colours that reached it), or, if an enemy bubble is among them, fails the level.
#include <vector>

#include "level/active/active_object.h"
#include "platform/physics/components/listeners.h"
#include "platform/render/material.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSourceComponent;
class Collider;
class MeshRenderer;
class SceneObject;
}

namespace Corvane {

class Tube;

class Cup : public ActiveObject, public platform::TriggerListener, public platform::CollisionListener {
public:
    // Authored.
    float TestDelay = 1.25f;
    platform::Handle<platform::Collider> Trigger;
    platform::Handle<platform::MeshRenderer> MeshMaterial;
    platform::Handle<platform::SceneObject> Surface;
    platform::Material DieMaterial;
    int CountFull = 25;
    platform::Handle<platform::SceneObject> Blast;
    bool ActivateOnStart = false;
    bool IsDebug = false;
    platform::Handle<platform::SceneObject> TextMultiple;
    int MoreBubbles = 0;
    platform::Handle<platform::AudioSourceComponent> GlassSound;
    platform::Handle<platform::AudioSourceComponent> VibrationSound;

    void Activate() override;
    void Deactivate() override;
    void TestCount();

    void OnTriggerBegin(platform::Collider& other) override;
    void OnCollisionBegin(const platform::Collision& collision) override;

    int Count() const { return _count; }
    bool HasBurst() const { return _burst; }
    Tube* GetTube() const;

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void Evaluate();
    void Burst();
    void FailCup();
    void SetTriggerEnabled(bool enabled);

    platform::Handle<Tube> _tube;
    int _count = 0;
    std::vector<platform::Material> _listBubbleMat;
    bool _enemyExist = false;
    bool _testing = false;
    bool _burst = false;
    bool _soundCollision = true;
    int _delaySound = 2;
    int _counterSound = 2;
};

} // namespace Corvane

#pragma once
// A hinged, locked flap. Opened, it is kicked upwards and swings on its hinge; when it swings
// into its own trigger it settles there (its hinge spring off) and moves the camera on with the
// camera mover on its object. The key's pickup does not open it by itself: a level opens it
// through an authored callback calling Activate.
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace platform {
class Collider;
}

namespace Corvane {

class GoldKey;
class PhysicTrigger;

class Port : public platform::Component {
public:
    // Authored.
    platform::Handle<Corvane::PhysicTrigger> PhysicTrigger;
    float OpenImpuls = 300.0f;
    platform::Handle<Corvane::GoldKey> GoldKey;
    platform::Handle<platform::MeshRenderer> myMeshRenderer;
    platform::Handle<platform::Transform> KeyTarget;
    platform::Handle<platform::Transform> Lock;
    bool OpenOnStart = false;
    platform::Material MatOpen;
    platform::Material MatClose;

    // Open: dynamic, kicked up, its trigger on, the lock gone.
    void Activate();
    // Closed: kinematic, locked.
    void Deactivate();
    void OnEventTriggerEnter(platform::Collider* other);
    void GetKeyHendler(Corvane::GoldKey* key);

    bool IsOpen() const { return _open; }
    bool IsSettled() const { return _settled; }

protected:
    void OnFirstFrame() override;

private:
    void Show(const platform::Material& material);

    bool _open = false;
    bool _settled = false;
};

} // namespace Corvane

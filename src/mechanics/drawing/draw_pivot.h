#pragma once
// A pin a stroke can hang on. The first finished stroke of its location that passes within
// Reach of the pin becomes a lever: its segments turn into one rigid body (MassPerSegment each)
// that turns about the pin in the board's plane and knocks targets loose like a ragdoll's body.
// Other strokes stay static scenery; once the lever is taken back, the next stroke through the
// pin becomes one.
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class DrawPivot : public platform::Component {
public:
    // Authored.
    float Reach = 0.4f;
    float MassPerSegment = 0.1f;

    // The stroke hanging on the pin, null until one does.
    platform::RigidBody* Lever() const { return _lever.Get(); }

protected:
    void OnFirstFrame() override;

private:
    void OnLineCreated();

    platform::Handle<platform::RigidBody> _lever;
};

} // namespace Corvane

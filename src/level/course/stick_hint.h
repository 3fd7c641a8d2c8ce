#pragma once
// The first course's lesson: shows its content ("Drag to steer" and the drag hand hint) until the
// stick is first held or the run is over.
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class StickHint : public platform::Component {
public:
    // Authored.
    platform::Handle<platform::SceneObject> content;

    bool IsShowing() const { return _showing; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool _showing = false;
};

} // namespace Corvane

#pragma once
// The first course's lesson: a hand drags up over "Drag to steer" until the stick is first held.
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class StickHint : public platform::Component {
public:
    // Authored.
    platform::Handle<platform::SceneObject> content;
    platform::Handle<platform::SceneObject> hand;
    float handTravel = 140.0f;

    bool IsShowing() const { return _showing; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool _showing = false;
    float _time = 0.0f;
    float _handStartY = 0.0f;
};

} // namespace Corvane

#pragma once
// One state of a KivFsmAgent: a component on the root of the state's own object, which the agent
// keeps active only while the state is current. Concrete states override what they need.
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace Kivhold::Fsm {

class KivFsmState : public platform::Component {
public:
    // Once, right after the agent made the state's object, with the agent's object.
    virtual void Create(platform::SceneObject& aAgentObject) { (void)aAgentObject; }
    virtual void Enter() {}
    // Every frame while current.
    virtual void Execute() {}
    virtual void Exit() {}
};

} // namespace Kivhold::Fsm

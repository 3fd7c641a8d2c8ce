#pragma once
// A small critter run by a state machine: it patrols between two points and flees from a core
// that comes close, then walks back to its round. It has no body, so it never changes a shot.
#include "framework/fsm/kiv_fsm_agent.h"
#include "framework/fsm/kiv_fsm_state.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"

namespace Corvane {

// What both states share: the agent that carries them and the object they move.
class CritterState : public Kivhold::Fsm::KivFsmState {
public:
    void Create(platform::SceneObject& aAgentObject) override;

protected:
    platform::SceneObject* Body() const;
    Kivhold::Fsm::KivFsmAgent* Agent() const { return _agent.Get(); }
    // Moves the body towards aTarget at aSpeed; true once it is there.
    bool MoveTowards(platform::Vector3 aTarget, float aSpeed);
    // A core within aRadius of the body.
    bool CoreWithin(float aRadius) const;

    platform::Vector3 _home;  // the body's place when the states were made

private:
    platform::Handle<Kivhold::Fsm::KivFsmAgent> _agent;
};

class CritterPatrol : public CritterState {
public:
    // Authored: offsets from home, walked in turn.
    platform::Vector3 pointA{-1, 0, 0};
    platform::Vector3 pointB{1, 0, 0};
    float speed = 1.0f;
    float fleeRadius = 3.0f;
    int fleeStateIndex = 1;

    void Enter() override;
    void Execute() override;

private:
    bool _towardsB = true;
};

class CritterFlee : public CritterState {
public:
    // Authored: where it runs to (an offset from home), how fast, and how long it hides.
    platform::Vector3 hidePoint{-3, 0, 0};
    float speed = 4.0f;
    float hideTime = 2.0f;
    int patrolStateIndex = 0;

    void Enter() override { _hidden = 0.0f; }
    void Execute() override;

private:
    float _hidden = 0.0f;
};

void RegisterCritterTypes();

} // namespace Corvane

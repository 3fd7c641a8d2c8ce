#pragma once
// What the tutorials of the first levels share: shown only up to a displayed level number, their
// content (the first child) appears after a short delay, and they wait for events of the level's
// ShootController. A shot before the content has appeared does not count.
#include <initializer_list>
#include <vector>

#include "platform/flow/event.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class ShootController;

class TutorialStep : public platform::Component {
public:
    // Tutorials show while the saved displayed level number is at most this.
    static constexpr int kLastLevelShown = 5;

    using AwaitedEvent = platform::Event<> ShootController::*;

    bool IsWaiting() const { return !_subscriptions.empty(); }
    bool IsShown() const { return _shown; }

protected:
    TutorialStep(float showDelay, std::initializer_list<AwaitedEvent> awaited)
        : _showDelay(showDelay), _awaited(awaited) {}

    void OnFirstFrame() override;
    // Whether the step shows at this displayed level number.
    virtual bool ShowsAt(int displayLevel) const { return displayLevel <= kLastLevelShown; }
    // Once the level is won or lost there is nothing left to show: the level's overlay would
    // otherwise stay over the end screens.
    void OnFrame() override;
    // Runs once, on the first awaited event, after every subscription has been dropped.
    virtual void Finish() = 0;

private:
    void Show();
    void Unsubscribe();

    float _showDelay;
    bool _shown = false;
    std::vector<AwaitedEvent> _awaited;
    std::vector<platform::Subscription> _subscriptions;
    platform::Handle<ShootController> _shoot;
};

// A step of a chain: when done it shows the next steps and goes away.
class ChainedTutorialStep : public TutorialStep {
public:
    // Authored.
    std::vector<platform::Handle<platform::SceneObject>> ActiveOnEnd;

protected:
    using TutorialStep::TutorialStep;
    void Finish() override;
};

// Hides itself after the first shot.
class Tutorial : public TutorialStep {
public:
    Tutorial();

protected:
    void Finish() override;
};

// Asks for a tap while the core swings.
class TutorialClickShoot : public ChainedTutorialStep {
public:
    TutorialClickShoot();
};

// Shown until the catapult starts to swing.
class TutorialPatapultSwing : public ChainedTutorialStep {
public:
    TutorialPatapultSwing();
};

// Waits for a side move; nothing moves the catapult sideways yet, so it stays up.
class TutorialWaitCamMove : public ChainedTutorialStep {
public:
    TutorialWaitCamMove();
};

} // namespace Corvane

#pragma once
// The drawing hint of the first path levels: a pointing hand that starts moving, and a text
// that appears a second later, when its location is entered; gone once the player starts to
// draw. From the third level on it hides itself when its location is entered.
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class Hint : public platform::Component {
public:
    static constexpr int kLastLevelShown = 2;
    static constexpr double kTextDelay = 1.0;

    // Authored.
    platform::Handle<platform::SceneObject> Text;
    platform::Handle<platform::Animator> Animator;

    void Activate();

protected:
    void OnCreated() override;

private:
    void OnStartDraw();
};

} // namespace Corvane

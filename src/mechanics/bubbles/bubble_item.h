#pragma once
// A bubble: friendly or enemy, coloured by its tube. It goes back to its tube's pool when it
// leaves the view upwards or rests too long on static ground. It hears no contacts itself: the
// ground and the moving markers tell it.
#include "mechanics/bubbles/base_ball_item.h"
#include "mechanics/bubbles/bubble_type.h"
#include "mechanics/hazards/static_object.h"
#include "platform/render/components/visibility_listener.h"

namespace Corvane {

class BubbleItem : public BaseBallItem, public IGroundRester, public platform::VisibilityListener {
public:
    BubbleType Type = BubbleType::Friend;

    void InitializeMoving(IMoving* aMovingPerformer) override;
    void Activate(Tube* aTube, const platform::Material* aMaterial) override;
    void Deactivate() override;

    bool IsBubble() const override { return true; }
    bool IsResting() const { return _hasStaticCollision; }

    void OnStaticGround(const StaticObject& ground) override;
    void OnMovingTouch() override;
    void OnBecameInvisible() override;

private:
    void StopCountdown();

    bool _hasStaticCollision = false;
};

} // namespace Corvane

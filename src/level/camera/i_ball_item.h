#pragma once
// What the trigger volumes of the level layer ask of a body that enters them: is it a ball of
// the bubble tubes, and is it a bubble. The tubes' items implement it, so these triggers need
// nothing from the mechanics above them.
namespace platform {
class Collider;
}

namespace Corvane {

class IBallItem {
public:
    virtual ~IBallItem() = default;
    virtual bool IsBubble() const = 0;
};

// The ball item carried by the entering collider's object or its rigid body's object; null
// when there is none.
IBallItem* BallItemOf(const platform::Collider& collider);

} // namespace Corvane

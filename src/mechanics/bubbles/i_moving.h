#pragma once
// Something that pushes its own body along while it moves: bubbles, the air ball.
namespace Corvane {

class IMoving {
public:
    virtual ~IMoving() = default;
    virtual void Initialize() = 0;
    virtual void StartMove() = 0;
    virtual void StopMove() = 0;
};

} // namespace Corvane

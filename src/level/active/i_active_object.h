#pragma once
// What the level's registry stores: anything that takes part in the level's start and stop.

namespace Corvane {

class IActiveObject {
public:
    virtual ~IActiveObject() = default;
    virtual void Initialize() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace Corvane

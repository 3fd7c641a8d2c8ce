#pragma once
// Groups of tubes switched off together: every tube of the level (the air ball stops them all
// when it starts filling), or only the enemy tubes.
#include <vector>

#include "level/active/active_object.h"
#include "platform/scene/handle.h"

namespace Corvane {

class Tube;

class TubeController : public ActiveObject {
public:
    // Collects every tube present in the scene.
    void Activate() override;
    void Deactivate() override;
    void AddTube(Tube* aTube);

    std::vector<Tube*> Tubes() const;

private:
    std::vector<platform::Handle<Tube>> _tubeList;
};

class EnemyTubeController : public ActiveObject {
public:
    void Activate() override;
    void Deactivate() override;
    void HideBubbles();

private:
    std::vector<platform::Handle<Tube>> _tubeList;
};

} // namespace Corvane

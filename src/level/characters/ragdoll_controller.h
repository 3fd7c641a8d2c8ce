#pragma once
// Counts the level's zombies down: when the last one dies, shooting is allowed again and the
// hostage (if any) cheers. Started by authored data, Initialize before Activate.
#include <vector>

#include "level/active/active_object.h"
#include "platform/scene/handle.h"

namespace Corvane {

class Hostage;
class Zombie;

class RagdollController : public ActiveObject {
public:
    // Authored; may be none.
    platform::Handle<Corvane::Hostage> Hostage;

    void Initialize() override;
    // Takes every active zombie of the loaded scenes and activates it.
    void Activate() override;
    void OnZombieDied(Zombie* obj);

    int CountOnLevel() const { return _countOnLevel; }

protected:
    void OnDestroyed() override;

private:
    int _countOnLevel = 0;
    std::vector<platform::Handle<Zombie>> _zombiesList;
};

} // namespace Corvane

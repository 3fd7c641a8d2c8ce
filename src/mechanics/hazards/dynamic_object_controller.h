#pragma once
// Initializes every movable object of the level and puts their bodies to rest SleepDelay seconds
// after it activated (before its first frame). It also plays the glass sounds: "Steklo_1" to
// "Steklo_5" in non-repeating order, at most one per CooldownGlassBreaked seconds.
#include <memory>
#include <string>
#include <vector>

#include "level/active/active_object.h"
#include "level/utils/nonrecurring_random.h"
#include "platform/scene/handle.h"

namespace Corvane {

class DynamicObject;

class DynamicObjectController : public ActiveObject {
public:
    // Authored.
    float SleepDelay = 1.0f;
    float CooldownGlassBreaked = 0.25f;

    void Activate() override;
    void GlassBreaked();

    std::size_t DynamicObjectCount() const { return _dynamicObjects.size(); }
    // The glass sounds asked for and not dropped by the cooldown, the last one's name.
    int GlassSoundsPlayed() const { return _glassSounds; }
    const std::string& LastGlassSound() const { return _lastGlassSound; }

protected:
    void OnFirstFrame() override;

private:
    std::vector<platform::Handle<DynamicObject>> _dynamicObjects;
    // Seconds of game time of the last glass sound; none played yet reads as long ago.
    double _timeSinceGlassBreaked = -1e9;
    std::unique_ptr<NonrecurringRandom> _nonrecurringRandom;
    int _glassSounds = 0;
    std::string _lastGlassSound;
};

} // namespace Corvane

#pragma once
// A level's list of sounds by id; the sound counterpart of EffectSet.
#include <string>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/effects/effect_id.h"

namespace Corvane {

class InstantSound;

struct SoundItem {
    platform::Handle<platform::SceneObject> prefab;  // the pooled template
    SoundId kind = SoundId::None;
};

struct SoundResult {
    bool isFound = false;
    std::string soundName;
};

class SoundSet : public platform::Component {
public:
    std::vector<SoundItem> sounds;  // authored

    SoundResult Get(SoundId aId) const;
    // At the set's own position.
    void Play(SoundId aId);
    // The instance that plays, or null when no item has the id or its pool yields nothing.
    InstantSound* Play(SoundId aId, platform::Vector3 aPosition);

protected:
    void OnCreated() override;

private:
    platform::Transform* _t = nullptr;
};

} // namespace Corvane

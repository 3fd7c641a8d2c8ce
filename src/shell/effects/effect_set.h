#pragma once
// A level's list of effects by id. Each item names a pooled template; the template's name is
// its pool's name, so playing an id takes an instance from that pool.
#include <string>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/effects/effect_id.h"

namespace Corvane {

struct EffectItem {
    platform::Handle<platform::SceneObject> prefab;  // the pooled template
    EffectId effectId = EffectId::None;
};

struct EffectResult {
    bool isFound = false;
    std::string effectName;
};

class EffectSet : public platform::Component {
public:
    std::vector<EffectItem> effects;  // authored

    // The first item with that id.
    EffectResult Get(EffectId aId) const;
    // At the set's own position. False when no item has the id or its pool yields nothing.
    bool Play(EffectId aId);
    bool Play(EffectId aId, platform::Vector3 aPosition);

protected:
    void OnCreated() override;

private:
    platform::Transform* _t = nullptr;
};

} // namespace Corvane

#pragma once
// Component, record and asset types with a field of every kind the data files can hold, for the
// data-file fuzz target: the loader is the same for every type, so these reach all of it without
// linking the game.
#include <string>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/data/callback_list.h"
#include "platform/data/prefab.h"
#include "platform/data/text_asset.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace corvane_fuzz {

enum class Flavor { Plain, Spicy };

struct Item {
    int count = 1;
    std::string label;
    platform::Handle<platform::SceneObject> target;
};

class Tray : public platform::Asset {
public:
    float speed = 1.0f;
    std::vector<std::string> names;
    platform::AssetRef<platform::TextAsset> notes;
};

class Cup : public platform::Component {
public:
    float winDelay = 1.0f;
    int capacity = 3;
    bool sealed = false;
    std::string label;
    Flavor flavor = Flavor::Plain;
    platform::Vector3 offset;
    platform::Quaternion tilt;
    platform::Color tint{1, 1, 1, 1};
    platform::LayerMask mask;
    std::vector<int> levels;
    std::vector<Item> items;
    platform::Handle<platform::SceneObject> target;
    platform::Handle<Cup> partner;
    platform::Handle<platform::Transform> anchor;
    platform::AssetRef<Tray> tray;
    platform::AssetRef<platform::Prefab> spawn;
    platform::CallbackList onFull;

    void Fill() { ++capacity; }
    void FillBy(int amount) { capacity += amount > 0 ? 1 : 0; }
    void Label(std::string text) { label = std::move(text); }
};

class GlassCup : public Cup {
public:
    float thickness = 0.1f;
};

// Registers the types above and the pool preset once.
void RegisterFuzzTypes();

} // namespace corvane_fuzz

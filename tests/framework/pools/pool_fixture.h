#pragma once
// A headless world with a running scene, a resource store over a temporary assets folder, an
// empty pool registry, and templates made in code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/pools/kiv_pool.h"
#include "framework/pools/kiv_pool_preset.h"
#include "framework/pools/kiv_poolable.h"
#include "framework/pools/pool_types.h"
#include "platform/data/object_ids.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/log/capture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"
#include "support/temp_assets.h"
#include "shell/log/log.h"

namespace Kivhold::Pools::testing {

// What the pooled test instances saw, in order.
inline std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}

// A component on pooled test instances that records its hooks.
class Spark : public platform::Component {
protected:
    void OnCreated() override { Seen().push_back(Object().Name() + ".created"); }
    void OnEnabled() override { Seen().push_back(Object().Name() + ".enabled"); }
    void OnDisabled() override { Seen().push_back(Object().Name() + ".disabled"); }
};

// Not on any test template: for "carries a T" checks.
class Unused : public platform::Component {};

inline void RegisterPoolTestTypes() {
    static const bool done = [] {
        RegisterPoolTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<Spark>("PoolTestSpark");
        types.AddComponentType<Unused>("PoolTestUnused");
        return true;
    }();
    (void)done;
}

using test_support::TempAssets;

struct Sizing {
    int initialSize = 0;
    bool isGrow = false;
    bool isLimitCapacity = false;
    int maxCapacity = 0;
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        RegisterPoolTestTypes();
        KivPool::Reset();
        Seen().clear();
        A::stripHtmlTags = true;
    }
    ~PoolTest() override {
        KivPool::Reset();
        A::stripHtmlTags = false;
    }

    // A template named aName with a Spark (and a KivPoolable unless told otherwise), authored at
    // local position (1, 2, 3).
    static platform::AssetRef<platform::Prefab> Template(const std::string& aName, bool aPoolable = true) {
        auto root = platform::SceneObject::CreateDetached(aName);
        if (aPoolable) root->Add<KivPoolable>();
        root->Add<Spark>();
        root->GetTransform().SetLocalPosition({1, 2, 3});
        auto prefab = std::make_shared<platform::Prefab>(std::move(root), std::make_shared<platform::ObjectIds>());
        return {std::move(prefab), "prefabs/" + aName};
    }

    static KivPoolPreset::Item ItemOf(const std::string& aName, Sizing aSizing, bool aPoolable = true) {
        KivPoolPreset::Item item;
        item.prefab = Template(aName, aPoolable);
        item.initialSize = aSizing.initialSize;
        item.isGrow = aSizing.isGrow;
        item.isLimitCapacity = aSizing.isLimitCapacity;
        item.maxCapacity = aSizing.maxCapacity;
        return item;
    }

    static KivPoolable* Poolable(platform::SceneObject* aObject) {
        return aObject ? aObject->Get<KivPoolable>() : nullptr;
    }

    // Console lines of one kind, tags stripped.
    std::vector<std::string> Warnings() const { return log.Messages(platform::LogKind::Warning); }

    platform::console::LogCapture log;
    TempAssets assets;
    platform::Resources resources{assets.Root()};
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Main");
};

} // namespace Kivhold::Pools::testing

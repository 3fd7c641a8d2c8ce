#pragma once
// A headless level scene with the shipped bubble templates, for building tubes, cups and air
// balls in code.
#include <gtest/gtest.h>

#include <string>

#include "mechanics/bubbles/tube.h"
#include "mechanics/triggers/markers.h"
#include "platform/data/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace bubble_test {

class BubbleScene : public ::testing::Test {
protected:
    BubbleScene() {
        Corvane::RegisterGameTypes();
        world.Scenes().SetActiveScene(scene);
    }

    platform::AssetRef<platform::Prefab> Template(const std::string& path) {
        return {resources.Load<platform::Prefab>(path), path};
    }

    // A tube with one spawn point at `at`, not yet set up.
    Corvane::Tube& MakeTube(platform::Vector3 at, const std::string& bubble = "prefabs/bubbles/Bubble") {
        auto root = platform::SceneObject::CreateDetached("Tube");
        root->GetTransform().SetPosition(at);
        root->CreateChild("Spawn").Add<Corvane::TransformData>();
        auto& tube = root->Add<Corvane::Tube>();
        tube.ItemsList = {Template(bubble)};
        tube.RangeScale = {1.0f, 1.0f};
        tube.BubblesImpuls = {0.0f, -1.0f, 0.0f};
        scene.AddRoot(std::move(root));
        return tube;
    }

    static int LiveCount(const std::vector<Corvane::BaseBallItem*>& pool) {
        int live = 0;
        for (auto* bubble : pool) live += bubble->Object().ActiveInHierarchy() ? 1 : 0;
        return live;
    }

    platform::Resources resources{test_support::ShippedAssets()};
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
};

} // namespace bubble_test

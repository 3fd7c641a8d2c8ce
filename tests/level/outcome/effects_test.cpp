// The level's celebration effects made from the shipped templates.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "level/locations/locations_fixture.h"
#include "level/outcome/level_effect_controller.h"
#include "platform/data/resources.h"
#include "platform/render/components/particle_system.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace {

using namespace Corvane;
using level_test::LocationsLevel;
using platform::Vector3;

class EffectsTest : public LocationsLevel {
protected:
    EffectsTest() {
        RegisterGameTypes();
        effects = &Make("Effects", root).Add<LevelEffectController>();
        root->Add<ManagerControllers>();
    }
    platform::AssetRef<platform::Prefab> Template(const std::string& aName) {
        const std::string path = "prefabs/outcome/" + aName;
        return {resources.Load<platform::Prefab>(path), path};
    }

    platform::Resources resources{test_support::ShippedAssets()};
    LevelEffectController* effects = nullptr;
};

TEST_F(EffectsTest, EmojiFollowTheCameraAndNoneRepeatsBeforeAllHaveShown) {
    effects->EmojiListEffect = {Template("EmojiJoy"), Template("EmojiLove")};
    Frames(1);
    std::set<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        platform::SceneObject* emoji = effects->ShowRandomEmoji({3, 4, 0});
        ASSERT_NE(emoji, nullptr);
        EXPECT_EQ(emoji->Parent(), rig) << "it moves with the camera";
        EXPECT_EQ(emoji->GetTransform().Position(), (Vector3{3, 4, 0}));
        shown.insert(emoji->Name());
    }
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(EffectsTest, BurstsPutTheirParticlesAtThePlaceAndMissingTemplatesMakeNothing) {
    effects->ConfetiBlasEffectPrefab = Template("ConfettiBurst");
    effects->StartEffect = Template("Stars");
    const std::function<platform::SceneObject*(Vector3)> shows[] = {
        [this](Vector3 at) { return effects->ShowConfetiBlasEffect(at); },
        [this](Vector3 at) { return effects->ShowStarsffect(at); }};
    for (const auto& show : shows) {
        platform::SceneObject* burst = show({1, 2, 0});
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->Parent(), &effects->Object());
        auto* particles = burst->FindInChildren<platform::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_EQ(particles->GetTransform().Position(), (Vector3{1, 2, 0}));
        Frames(1);
        EXPECT_TRUE(particles->IsPlaying());
    }
    effects->StartEffect = nullptr;
    EXPECT_EQ(effects->ShowStarsffect({}), nullptr);
    EXPECT_EQ(effects->ShowRandomEmoji({}), nullptr) << "no emoji authored";
}

} // namespace

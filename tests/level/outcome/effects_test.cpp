// The level's celebration effects made from the shipped templates, and the screen flash a hit
// target and a fail play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <set>
#include <string>

#include "level/characters/part_ragdoll.h"
#include "level/locations/locations_fixture.h"
#include "level/outcome/level_effect_controller.h"
#include "level/targets/knockable_target.h"
#include "platform/anim/animator.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/resources.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/ui/widget.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace {

using namespace Corvane;
using level_test::LocationsLevel;
using platform::Vector3;

// Base of the effect tests: a bare LevelEffectController under the level's root whose template
// fields each test fills in itself. RegisterGameTypes() runs before a prefab is loaded, because a
// prefab's components are looked up by their registered type names.
class EffectsTest : public LocationsLevel {
protected:
    EffectsTest() {
        RegisterGameTypes();
        effects = &Make("Effects", root).Add<LevelEffectController>();
        root->Add<ManagerControllers>();
    }
    // The reference carries both the loaded prefab and the path it came from. The load result is
    // not checked here; the tests check the object made from it for null.
    platform::AssetRef<platform::Prefab> Template(const std::string& aName) {
        const std::string path = "prefabs/outcome/" + aName;
        return {resources.Load<platform::Prefab>(path), path};
    }

    platform::Resources resources{test_support::ShippedAssets()};
    LevelEffectController* effects = nullptr;
};

// Two templates and exactly two calls: if the second pick could repeat the first, the set of names
// would hold one entry instead of two. The loop count has to stay equal to the length of the list.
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
    // Both calls have the same signature, so one table puts them through the same checks.
    const std::function<platform::SceneObject*(Vector3)> shows[] = {
        [this](Vector3 at) { return effects->ShowConfetiBlasEffect(at); },
        [this](Vector3 at) { return effects->ShowStarsffect(at); }};
    for (const auto& show : shows) {
        platform::SceneObject* burst = show({1, 2, 0});
        ASSERT_NE(burst, nullptr);
        // A burst stays where it was set off, under the effect controller, while an emoji hangs on
        // the camera rig.
        EXPECT_EQ(burst->Parent(), &effects->Object());
        auto* particles = burst->FindInChildren<platform::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_EQ(particles->GetTransform().Position(), (Vector3{1, 2, 0}));
        Frames(1);
        EXPECT_TRUE(particles->IsPlaying());
    }
    // Clearing the template gives the missing case for the stars. The emoji list was never filled
    // in this test, so the call below covers an empty list.
    effects->StartEffect = nullptr;
    EXPECT_EQ(effects->ShowStarsffect({}), nullptr);
    EXPECT_EQ(effects->ShowRandomEmoji({}), nullptr) << "no emoji authored";
}

// Loads whole level kits, sounds included.
class KitEffectsTest : public EffectsTest {
protected:
    // The base constructor has already built resources, so the audio loaders are in place before
    // the first Kit() call loads a prefab with sounds.
    KitEffectsTest() { platform::AddAudioLoaders(resources); }
    std::shared_ptr<platform::Prefab> Kit(const std::string& aName) {
        auto kit = resources.Load<platform::Prefab>("levels/parts/" + aName);
        // A throw, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one, nor in a constructor. GoogleTest reports the exception as a
        // failure of the test.
        if (!kit) throw std::logic_error(aName + " does not load");
        return kit;
    }
};

// Every kit a level is built on carries the flash and wires it to its effect controller, so a
// fail flashes the screen whatever the mechanic.
class KitFlashTest : public KitEffectsTest, public ::testing::WithParamInterface<const char*> {};

// Follows the wiring link by link: controller, flash, then the widget and animator on the flash's
// object. Each pointer is asserted before the next step uses it, and kit stays in a local while
// pointers into its tree are in use.
TEST_P(KitFlashTest, TheEffectControllerNamesAFlashThatAnimates) {
    auto kit = Kit(GetParam());
    auto* controller = kit->Root().FindInChildren<LevelEffectController>(true);
    ASSERT_NE(controller, nullptr);
    // The field has the same name as its type. Outside the controller's class the bare name still
    // means the type, so this declaration compiles.
    FlashColorEffect* flash = controller->FlashColorEffect.Get();
    ASSERT_NE(flash, nullptr) << "the effect controller has no flash";
    EXPECT_NE(flash->Object().Get<platform::Widget>(), nullptr);
    auto* animator = flash->Object().Get<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->controller.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kits, KitFlashTest,
                         ::testing::Values("CatapultKit", "DrawKit", "BubbleKit", "PathKit", "CourseKit"));

// The cause takes the base fixture because this struct has to be complete before ScreenFlashTest,
// which is declared with it as parameter. The cases cast down to reach the helpers, which are
// public for that reason.
struct FlashCase {
    const char* name;
    std::function<void(EffectsTest&)> cause;
};

// The catapult kit's flash, wired to the effect controller; each case makes it play.
class ScreenFlashTest : public KitEffectsTest, public ::testing::WithParamInterface<FlashCase> {
protected:
    // Only the flash object is copied into the world, not the whole kit, and the controller is
    // pointed at the copy; the prefab's own flash is not part of the running level. The copy is
    // made while kit still holds the prefab.
    ScreenFlashTest() {
        auto kit = Kit("CatapultKit");
        const auto* shipped = kit->Root().FindInChildren<FlashColorEffect>(true);
        if (!shipped) throw std::logic_error("the kit has no flash");
        platform::SceneObject& copy = world.Instantiate(shipped->Object(), root);
        effects->FlashColorEffect = copy.Get<FlashColorEffect>();
        image = copy.Get<platform::Widget>();
    }

public:
    // A target standing in the way of a ragdoll's body.
    void HitTargetUp() {
        platform::SceneObject& target = Make("Target", nullptr, {0, 0.5f, 0});
        target.Add<platform::BoxCollider>();
        target.Add<platform::RigidBody>().isKinematic = true;
        target.Add<TargetUp>();
        platform::SceneObject& ball = Make("Ball", nullptr, {-1.5f, 0.5f, 0});
        ball.Add<platform::SphereCollider>();
        auto& body = ball.Add<platform::RigidBody>();
        body.useGravity = false;
        // The ball starts 1.5 units away at 12 units a second, so it needs at most 1.5 / 12 =
        // 0.125 s to touch the target, less by the size of the colliders. Without gravity it keeps
        // its height of 0.5.
        body.SetVelocity({12, 0, 0});
        ball.Add<PartRagdoll>();
    }
    void Fail() { fail->Activate(); }

    platform::Handle<platform::Widget> image;
};

TEST_P(ScreenFlashTest, FlashesWhiteAndFadesOutInUnderHalfASecond) {
    Frames(2);
    ASSERT_TRUE(image);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f) << "clear before";
    GetParam().cause(*this);
    // The fail and the ball take different times to set off the flash, so the test waits for the
    // first visible frame. Reaching 30 frames means that none came.
    int frames = 0;
    while (image->Alpha() == 0.0f && frames < 30) Frames(1), ++frames;
    EXPECT_LT(frames, 30) << "no flash";
    EXPECT_GT(image->Alpha(), 0.5f) << "it starts bright";
    EXPECT_EQ(image->GetColor(), platform::Color::white);
    // Times count from the first visible frame: at 0.2 s the flash must still be seen, at 0.2 +
    // 0.3 = 0.5 s it must be gone.
    Seconds(0.2);
    EXPECT_GT(image->Alpha(), 0.0f) << "still fading";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f) << "clear again";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ScreenFlashTest,
    ::testing::Values(FlashCase{"TargetUpHit", [](EffectsTest& t) { static_cast<ScreenFlashTest&>(t).HitTargetUp(); }},
                      FlashCase{"LevelFail", [](EffectsTest& t) { static_cast<ScreenFlashTest&>(t).Fail(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

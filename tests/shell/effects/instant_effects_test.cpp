// Pooled effects and sounds: taking them out, playing, timing out and going back.
#include "effects_fixture.h"
#include "platform/log/capture.h"
#include "platform/scene/transform.h"

namespace {

using Corvane::EffectId;
using Corvane::InstantEffect;
using Corvane::InstantSound;
using Corvane::SoundId;
using Kivhold::Core::KivEngine;

class InstantEffectsTest : public effects_test::EffectsFixture {
protected:
    // Call this after AddEffectPool("Boom"), since the item takes its template from there. The
    // item's pointer is not const, hence the cast. Only the Explosion id is given an item.
    Corvane::EffectSet& Effects() {
        auto& set = world.CreateObject("Effects").Add<Corvane::EffectSet>();
        set.effects.push_back({const_cast<platform::SceneObject*>(TemplateOf("Boom")), EffectId::Explosion});
        return set;
    }
    // The chosen template is bound to HitC alone, so any other id finds nothing in this set.
    Corvane::SoundSet& Sounds(const std::string& aTemplate) {
        auto& set = world.CreateObject("Sounds").Add<Corvane::SoundSet>();
        set.sounds.push_back({const_cast<platform::SceneObject*>(TemplateOf(aTemplate)), SoundId::HitC});
        return set;
    }
};

TEST_F(InstantEffectsTest, AnIdWithoutAnItemPlaysNothingAndTakesNothing) {
    AddEffectPool("Boom", 1.0f);
    AddSoundPool("Bang", {Clip("bang", 0.5)}, true);
    Corvane::EffectSet& effects = Effects();
    Corvane::SoundSet& sounds = Sounds("Bang");
    // HitA has no item in the effect set, and Explosion, though known to the effects, has none in
    // the sound set.
    EXPECT_FALSE(effects.Play(EffectId::HitA, {}));
    EXPECT_EQ(sounds.Play(SoundId::Explosion, {}), nullptr);
    EXPECT_FALSE(effects.Get(EffectId::HitA).isFound);
    EXPECT_EQ(effects.Get(EffectId::Explosion).effectName, "Boom");
    // An idle count of 1 is the whole pool, so neither failed Play took an instance out.
    EXPECT_EQ(Idle("Boom"), 1);
    EXPECT_EQ(Idle("Bang"), 1);
    EXPECT_TRUE(KivEngine::Entities().empty());
}

TEST_F(InstantEffectsTest, AnEffectStartsWhereItIsPlayedAndIsRegisteredOnlyWhileOut) {
    AddEffectPool("Boom", 1.0f);
    // The pool is moved away from the origin so that an instance left at its parent's place could
    // not pass the position check below.
    world.FindObject("Boom")->GetTransform().SetPosition({50, 0, 0});
    Corvane::EffectSet& effects = Effects();
    ASSERT_TRUE(effects.Play(EffectId::Explosion, {1, 2, 3}));
    // The pool object and its instance share a name: the first lookup finds the pool, the second
    // its child.
    platform::SceneObject* instance = world.FindObject("Boom")->FindChild("Boom");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetTransform().Position(), (platform::Vector3{1, 2, 3}));
    auto* particles = instance->Get<platform::ParticleSystem>();
    EXPECT_TRUE(particles->IsPlaying());
    ASSERT_EQ(KivEngine::Entities().size(), 1u);
    EXPECT_EQ(&KivEngine::Entities()[0]->Object(), instance);

    // Taking one out activates it where the pool keeps it, without a burst there.
    InstantEffect* second = nullptr;
    AddEffectPool("Spark", 1.0f);
    second = Kivhold::Pools::KivPool::Get<InstantEffect>("Spark");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->Object().Get<platform::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(second->Object().Get<platform::ParticleSystem>()->ParticleCount(), 0u);
}

TEST_F(InstantEffectsTest, AOneSecondEffectGoesBackInTheFrameItsSecondIsUp) {
    AddEffectPool("Boom", 1.0f);
    ASSERT_TRUE(Effects().Play(EffectId::Explosion, {}));
    int frames = 0;
    // The limit of 120 frames makes an effect that never returns fail the count below instead of
    // hanging the test. One second at 60 frames a second gives the expected 60.
    while (Idle("Boom") == 0 && frames < 120) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_TRUE(KivEngine::Entities().empty());
}

TEST_F(InstantEffectsTest, StoppedEffectsGoBackInTheNextFrame) {
    AddEffectPool("Boom", 5.0f);
    ASSERT_TRUE(Effects().Play(EffectId::Explosion, {}));
    // The pointer is still good after the effect has gone back, because the pool deactivates the
    // instance and keeps it.
    InstantEffect* effect = world.FindObject("Boom")->FindChild("Boom")->Get<InstantEffect>();
    // Stop by itself returns nothing to the pool, as the idle count of 0 shows. The return happens
    // within the next Frame, which also clears the stopped flag so that the instance can be used
    // again.
    effect->Stop();
    EXPECT_EQ(Idle("Boom"), 0);
    Frame();
    EXPECT_EQ(Idle("Boom"), 1);
    EXPECT_FALSE(effect->IsStopped());
}

TEST_F(InstantEffectsTest, NothingTimesOutWhileTimeIsFrozen) {
    AddEffectPool("Boom", 0.1f);
    AddSoundPool("Bang", {Clip("bang", 0.1)}, true);
    ASSERT_TRUE(Effects().Play(EffectId::Explosion, {}));
    ASSERT_NE(Sounds("Bang").Play(SoundId::HitC, {}), nullptr);
    world.GetTime().SetTimeScale(0.0f);
    // Sixty frames would be a full second, ten times the length of both the effect and the clip,
    // if time were running. The ten frames after the thaw make about 0.17 s, enough for their 0.1
    // s.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Idle("Boom"), 0);
    EXPECT_EQ(Idle("Bang"), 0);
    world.GetTime().SetTimeScale(1.0f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Idle("Boom"), 1);
    EXPECT_EQ(Idle("Bang"), 1);
}

TEST_F(InstantEffectsTest, OrderedSoundsPlayTheListInTurnFromTheStartIndex) {
    struct Case {
        int start;
        std::vector<std::string> expected;
    };
    // With two clips, start 0 plays a, b, a and start 1 plays b, a, b. Indices outside the list, 5
    // and -1, begin at the first clip.
    const Case cases[] = {{0, {"a", "b", "a"}}, {1, {"b", "a", "b"}}, {5, {"a", "b", "a"}}, {-1, {"a", "b", "a"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Kivhold::Pools::KivPool::Reset();
        // Gives Voice1, Voice2, Voice6 and Voice0. The names differ because templates and set
        // objects of earlier cases stay around, and both lookups go by name.
        const std::string name = "Voice" + std::to_string(c.start + 1);
        AddSoundPool(name, {Clip("a", 0.05), Clip("b", 0.05)}, false, c.start);
        Corvane::SoundSet& sounds = Sounds(name);
        std::vector<std::string> played;
        for (int i = 0; i < 3; ++i) {
            InstantSound* sound = sounds.Play(SoundId::HitC, {});
            ASSERT_NE(sound, nullptr);
            auto* source = sound->Object().Get<platform::AudioSourceComponent>();
            played.push_back(source->clip->Clip()->Name());
            while (Idle(name) == 0) Frame();  // the same instance comes out again
        }
        EXPECT_EQ(played, c.expected);
    }
}

TEST_F(InstantEffectsTest, ASoundLastsItsClipWhateverItsPitch) {
    // A randomness of 0.4 around a pitch of 1 gives the range 0.6 to 1.4 checked below.
    AddSoundPool("Bang", {Clip("bang", 0.5)}, true).pitchRandomness = 0.4f;
    InstantSound* sound = Sounds("Bang").Play(SoundId::HitC, {4, 5, 6});
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->Duration(), 0.5f);
    const float pitch = sound->Object().Get<platform::AudioSourceComponent>()->pitch;
    EXPECT_GE(pitch, 0.6f);
    EXPECT_LE(pitch, 1.4f);
    EXPECT_EQ(sound->GetTransform().Position(), (platform::Vector3{4, 5, 6}));
    int frames = 0;
    while (Idle("Bang") == 0 && frames < 120) {
        Frame();
        ++frames;
    }
    // Half a second is 30 frames. If the pitch counted, the time out would vary between about 21
    // frames at 1.4 and 50 at 0.6.
    EXPECT_EQ(frames, 30);
}

TEST_F(InstantEffectsTest, AnEmptyClipSlotIsAWarningAndNoSound) {
    // A list with one empty slot, which is not the same as an empty list. Play still hands out the
    // instance, but nothing sounds from it.
    AddSoundPool("Mute", {nullptr}, false);
    platform::console::LogCapture capture;
    InstantSound* sound = Sounds("Mute").Play(SoundId::HitC, {});
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_THAT(capture.Messages(platform::LogKind::Warning), testing::Contains(testing::HasSubstr("some of its sounds are not defined")));
}

} // namespace

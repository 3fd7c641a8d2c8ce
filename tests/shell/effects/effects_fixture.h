#pragma once
// A headless world with the Gameplay scenario in a fresh engine (ticked after every frame, as
// the game's frame hook does) and pools made in code from effect and sound templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/kiv_engine.h"
#include "framework/core/kiv_entity.h"
#include "framework/pools/kiv_pool.h"
#include "framework/pools/kiv_poolable.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/data/object_ids.h"
#include "platform/data/prefab.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/world.h"
#include "shell/effects/effect_set.h"
#include "shell/effects/instant_effect.h"
#include "shell/effects/instant_sound.h"
#include "shell/effects/sound_set.h"
#include "game/game_types.h"
#include "game/gameplay.h"

namespace effects_test {

class EffectsFixture : public testing::Test {
protected:
    // The new scenario has to be set before Gameplay is added, or Gameplay would go into the
    // scenario that the previous test left behind.
    EffectsFixture() {
        Corvane::RegisterGameTypes();
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Kivhold::Core::KivEngine::Add<Corvane::Gameplay>(2);
        Kivhold::Pools::KivPool::Reset();
    }
    // A destructor body runs before the members are destroyed, so the pools are reset while the
    // world still exists.
    ~EffectsFixture() override {
        Kivhold::Pools::KivPool::Reset();
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
    }

    // Tests that count frames step with this and not with world.RunFrame, which would leave the
    // engine without its tick.
    void Frame() {
        world.RunFrame();
        Kivhold::Core::KivEngine::Execute();
    }

    // The root belongs to no scene. The caller owns it until AddPool moves it into a prefab.
    static std::unique_ptr<platform::SceneObject> PoolableRoot(const std::string& aName) {
        auto root = platform::SceneObject::CreateDetached(aName);
        root->Add<Kivhold::Pools::KivPoolable>();
        root->Add<Kivhold::Core::KivEntity>();
        return root;
    }

    // A pool of aSize bursts of aDuration seconds, its object at aPoolPosition.
    void AddEffectPool(const std::string& aName, float aDuration, int aSize = 1) {
        auto root = PoolableRoot(aName);
        root->Add<Corvane::InstantEffect>();
        auto& particles = root->Add<platform::ParticleSystem>();
        particles.duration = aDuration;
        particles.looping = false;
        // Activation alone must not start the burst, because an instance is activated on leaving
        // the pool, before it has been put in its place.
        particles.playOnActivate = false;
        // Longer than the one second that most pools here ask for as duration: an effect goes back
        // when its duration is up, even though its particles could live on.
        particles.lifetime = 5.0f;
        particles.emissionRate = 0.0f;
        particles.bursts = {{0.0f, 8}};
        particles.simulationSpace = platform::SimulationSpace::World;
        AddPool(std::move(root), aSize);
    }

    // A clip of aSeconds of silence.
    static platform::AssetRef<platform::AudioClipAsset> Clip(const std::string& aName, double aSeconds) {
        platform::PcmSound sound;
        sound.sampleRate = 1000;
        // At 1000 samples a second, a clip of 0.5 s gets 500 samples. The cast drops any fraction
        // of a sample.
        sound.samples.assign(static_cast<std::size_t>(aSeconds * 1000), 0);
        auto clip = std::make_shared<platform::AudioClip>(aName, std::move(sound));
        return {std::make_shared<platform::AudioClipAsset>(clip), "sounds/" + aName};
    }

    // The returned reference points into the template. Moving the root hands over the pointer
    // without moving the object, and the prefab kept in templates owns it afterwards, so the
    // reference stays valid for the whole test.
    Corvane::InstantSound& AddSoundPool(const std::string& aName, std::vector<platform::AssetRef<platform::AudioClipAsset>> aClips,
                                        bool aRandom, int aStart = 0) {
        auto root = PoolableRoot(aName);
        auto& sound = root->Add<Corvane::InstantSound>();
        sound.sounds = std::move(aClips);
        sound.playRandom = aRandom;
        sound.startSoundIndex = aStart;
        root->Add<platform::AudioSourceComponent>().playOnActivate = false;
        AddPool(std::move(root), 1);
        return sound;
    }

    void AddPool(std::unique_ptr<platform::SceneObject> aRoot, int aSize) {
        Kivhold::Pools::KivPoolPreset::Item item;
        // The name is copied first, because the next statement moves aRoot away and leaves it
        // null.
        const std::string name = aRoot->Name();
        item.prefab = {std::make_shared<platform::Prefab>(std::move(aRoot), std::make_shared<platform::ObjectIds>()),
                       "prefabs/" + name};
        item.initialSize = aSize;
        templates.push_back(item.prefab);
        Kivhold::Pools::KivPool::Add(item);
    }

    // Gives null when no pool of that name has been added, so pools must be added before the sets
    // that refer to them.
    const platform::SceneObject* TemplateOf(const std::string& aName) const {
        for (const auto& prefab : templates)
            if (prefab->Root().Name() == aName) return &prefab->Root();
        return nullptr;
    }

    // Idle instances of a pool are its inactive children.
    int Idle(const std::string& aName) const {
        int idle = 0;
        platform::SceneObject* pool = world.FindObject(aName);
        // A pool object that cannot be found gives 0, the same as a pool whose instances are all
        // out.
        for (std::size_t i = 0; pool && i < pool->ChildCount(); ++i) idle += pool->Child(i).ActiveSelf() ? 0 : 1;
        return idle;
    }

    platform::World world{true};
    // Created from world, so world has to be declared before it.
    platform::Scene& scene = world.Scenes().CreateScene("Main");
    std::vector<platform::AssetRef<platform::Prefab>> templates;
};

} // namespace effects_test

/*
 * Builds the level in the constructor, so a test body only adds characters and balls, steps the
 * world and reads the outcome. The objects hang under one level root that the world owns; the raw
 * pointers in the fixture are views into it. Time passes only when a test runs frames, and a pain
 * sound has to be asked for while it still plays.
 */
#pragma once
// A headless level with the shipped character templates: a floor, the level's registry, an
// AudioPlayer holding the pain sounds and the fail controller, and helpers that place
// characters and throw balls. The fail controller saves nothing here (no store is open).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/characters/hostage.h"
#include "level/characters/ragdoll.h"
#include "level/characters/zombie.h"
#include "level/characters/zombie2.h"
#include "level/outcome/level_fail_controller.h"
#include "level/shooting/shoot_controller.h"
#include "level/utils/audio_player.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace characters_test {

class CharactersTest : public ::testing::Test {
protected:
    CharactersTest() {
        Corvane::RegisterGameTypes();
        platform::AddAudioLoaders(resources);
        // Static counters that outlive a test: without the reset, the first cry would depend on
        // the tests run before, and HitTest expects Pain_1.
        Corvane::Zombie::_SoundInd = 0;
        Corvane::Zombie2::_SoundInd = 0;
        Corvane::Ragdoll::_SoundInd = 0;

        auto& floor = level.CreateChild("Floor");
        // One unit high and centred at -0.5, so its top is at y = 0 and a character placed at the
        // origin stands on it.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.Add<platform::BoxCollider>().SetSize({40.0f, 1.0f, 6.0f});  // x from -20 to 20

        auto& sounds = level.CreateChild("AudioPlayer");
        for (int i = 1; i <= 7; ++i) {
            const std::string name = "Pain_" + std::to_string(i);
            auto& source = sounds.CreateChild(name).Add<platform::AudioSourceComponent>();
            // Otherwise sounds could be playing before anything died, and Played would report
            // them.
            source.playOnActivate = false;
            source.clip = platform::AssetRef<platform::AudioClipAsset>(
                resources.Load<platform::AudioClipAsset>("sounds/" + name), "sounds/" + name);
        }
        player = &sounds.Add<Corvane::AudioPlayer>();

        auto& rig = level.CreateChild("LevelCamera");
        camera = &rig.Add<Corvane::LevelCamera>();
        auto& edge = rig.CreateChild("DownScreenPosition");
        // Two units below the floor's top, so standing characters stay above it and only falling
        // ones pass it.
        edge.GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
        camera->DownScreenPosition = &edge.GetTransform();
        shooting = &level.CreateChild("ShootController").Add<Corvane::ShootController>();
        fail = &level.CreateChild("LevelFailController").Add<Corvane::LevelFailController>();
        // Last, so the registry finds everything above.
        level.Add<Corvane::ManagerControllers>();
    }

    platform::SceneObject& Place(const std::string& prefab, platform::Vector3 position) {
        auto loaded = resources.Load<platform::Prefab>("prefabs/characters/" + prefab);
        EXPECT_TRUE(loaded) << prefab;
        platform::SceneObject& copy = world.Instantiate(loaded->Root(), &level);
        copy.GetTransform().SetPosition(position);
        return copy;
    }
    Corvane::Zombie& PlaceZombie(platform::Vector3 position = {}) {
        auto& zombie = Must(Place("Zombie", position).Get<Corvane::Zombie>());
        // Activated only once it stands in its place: a move after activation counts as a push,
        // and PushTest shows that 0.3 units already kill.
        zombie.Activate();
        return zombie;
    }
    Corvane::Hostage& PlaceHostage(platform::Vector3 position = {}) {
        return Must(Place("Hostage", position).Get<Corvane::Hostage>());
    }

    // A weightless ball flying at a velocity.
    platform::RigidBody& Throw(platform::Vector3 from, platform::Vector3 velocity, float mass = 1.0f) {
        auto& ball = level.CreateChild("Ball");
        ball.GetTransform().SetPosition(from);
        ball.Add<platform::SphereCollider>().SetRadius(0.15f);
        auto& body = ball.Add<platform::RigidBody>();
        body.SetUseGravity(false);
        body.SetMass(mass);
        body.SetVelocity(velocity);
        return body;
    }

    // The pain sound that is playing now ("" for none); stops them all for the next question.
    std::string Played(float* pitch = nullptr) {
        // Several playing sounds are joined in child order, as "Pain_1+Pain_3"; pitch then holds
        // the last one's value and is left alone when none plays. Since each is stopped, a second
        // call straight after returns an empty name.
        std::string name;
        for (std::size_t i = 0; i < player->Object().ChildCount(); ++i) {
            auto& child = player->Object().Child(i);
            auto* source = child.Get<platform::AudioSourceComponent>();
            if (!source->IsPlaying()) continue;
            name += (name.empty() ? "" : "+") + child.Name();
            if (pitch) *pitch = source->pitch;
            source->Stop();
        }
        return name;
    }

    // Counts 60 frames a second and rounds, so that 0.2 s is 12 frames even if the float product
    // falls just short of 12.
    void Run(float seconds) { world.RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

    // Throws because a gtest ASSERT can be used only in a function returning void; the exception
    // fails the running test.
    template <class T>
    static T& Must(T* pointer) {
        if (!pointer) throw std::runtime_error("missing component");
        return *pointer;
    }

    // Declared before the world, so the loader is destroyed after the objects built from its
    // assets.
    platform::Resources resources{test_support::ShippedAssets()};
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    platform::SceneObject& level = scene.CreateObject("Level");
    Corvane::AudioPlayer* player = nullptr;
    Corvane::LevelCamera* camera = nullptr;  // its lower screen edge at y = -2
    Corvane::ShootController* shooting = nullptr;
    Corvane::LevelFailController* fail = nullptr;
};

} // namespace characters_test

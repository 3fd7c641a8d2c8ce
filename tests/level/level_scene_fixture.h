/*
 * Lets a test lay out a level in code and decide exactly how much game time passes in it. The
 * constructor registers the component types and makes the scene active; after that, objects are
 * made through the helpers and brought to life by stepping frames. The world belongs to the
 * fixture, so references handed out by the helpers are good for one test only.
 */
#pragma once
// A fresh headless world with one running level scene, a main camera, and helpers to build
// small level hierarchies in code and to step time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/camera/camera_types.h"
#include "level/locations/location_types.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace level_test {

using namespace Corvane;

class LevelScene : public ::testing::Test {
protected:
    LevelScene() {
        platform::RegisterRenderComponentTypes();
        RegisterCameraTypes();
        RegisterLocationTypes();
        world.Scenes().SetActiveScene(scene);
    }

    platform::SceneObject& Make(std::string name, platform::SceneObject* parent = nullptr,
                                platform::Vector3 at = {}) {
        platform::SceneObject& object = parent ? parent->CreateChild(std::move(name)) : world.CreateObject(std::move(name));
        // The position is set after parenting and in world space, so a child does not shift with
        // its parent's offset.
        object.GetTransform().SetPosition(at);
        return object;
    }

    platform::SceneObject& MainCamera(platform::Vector3 at = {}) {
        platform::SceneObject& object = Make("Main Camera", nullptr, at);
        object.SetTag(platform::CameraComponent::kMainCameraTag);
        object.Add<platform::CameraComponent>();
        return object;
    }

    // Whole frames of 1/60 s.
    void Frames(int count) { world.RunFrames(count); }
    // Time is rounded to the nearest whole frame: 1.1 s becomes 66 frames.
    void Seconds(double seconds) { world.RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }
    double Now() { return world.GetTime().GameTime(); }

    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
};

} // namespace level_test

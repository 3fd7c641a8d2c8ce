/*
 * Gives a test an active scene and short ways to put boxes and balls into it. Make places an
 * object while it is still detached and then hands it to the scene, which owns it from then on;
 * Box and Ball add their physics components to what Make returns. The references stay usable until
 * the object is destroyed.
 */
#pragma once
// A headless scene with the game's types, for building hazards in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game_types.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace hazard_test {

class HazardWorld {
public:
    HazardWorld() {
        Corvane::RegisterGameTypes();
        world.Scenes().SetActiveScene(scene);
    }

    platform::SceneObject& Make(const std::string& name, platform::Vector3 at, platform::Vector3 scale = platform::Vector3::one) {
        auto root = platform::SceneObject::CreateDetached(name);
        root->GetTransform().SetPosition(at);
        root->GetTransform().SetLocalScale(scale);
        return scene.AddRoot(std::move(root));
    }

    // A static box, or a dynamic one with a mass.
    platform::SceneObject& Box(const std::string& name, platform::Vector3 at, platform::Vector3 scale, float mass = 0.0f) {
        platform::SceneObject& object = Make(name, at, scale);
        object.Add<platform::MeshRenderer>();
        // Zero or negative mass leaves the body out altogether, and a collider without a body is
        // what makes the box static.
        if (mass > 0.0f) object.Add<platform::RigidBody>().mass = mass;
        object.Add<platform::BoxCollider>();
        return object;
    }

    platform::SceneObject& Ball(const std::string& name, platform::Vector3 at, float mass = 1.0f) {
        platform::SceneObject& object = Make(name, at);
        object.Add<platform::RigidBody>().mass = mass;
        object.Add<platform::SphereCollider>().radius = 0.25f;
        return object;
    }

    platform::World world{true};
    // Must stay declared after the world, since members are initialised in this order and the
    // scene is created by it.
    platform::Scene& scene = world.Scenes().CreateScene("Level");
};

// The world is kept apart from the gtest base so that code outside a fixture can create one as
// well.
class HazardScene : public ::testing::Test, public HazardWorld {};

} // namespace hazard_test

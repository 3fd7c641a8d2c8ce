#pragma once
// A headless world with one running scene, helpers that build bodies and colliders as objects,
// and a listener component that writes what it hears into one shared list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/components/colliders.h"
#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/physics_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace platform::testing {

inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Records "<object>: <event> <other object>"; an optional action runs after recording.
class Ear : public Component, public CollisionListener, public TriggerListener, public JointBreakListener {
public:
    std::function<void(Ear&, const std::string& event)> action;
    std::vector<Collision> collisions;  // copies, for the fields; pointers are only for comparing
    float brokenForce = 0.0f;

    void OnCollisionBegin(const Collision& c) override { Hear("begin", c); }
    void OnCollisionStay(const Collision& c) override { Hear("stay", c); }
    void OnCollisionEnd(const Collision& c) override { Hear("end", c); }
    void OnTriggerBegin(Collider& other) override { Record("trigger-begin " + other.Object().Name()); }
    void OnTriggerStay(Collider& other) override { Record("trigger-stay " + other.Object().Name()); }
    void OnTriggerEnd(Collider& other) override { Record("trigger-end " + other.Object().Name()); }
    void OnJointBroken(float force) override {
        brokenForce = force;
        Record("broken");
    }

private:
    void Hear(const std::string& event, const Collision& c) {
        collisions.push_back(c);
        Record(event + " " + c.object->Name());
    }
    void Record(const std::string& event) {
        Heard().push_back(Object().Name() + ": " + event);
        // A copy: the action may destroy this listener, and the function with it.
        if (auto act = action) act(*this, event);
    }
};

inline void RegisterEar() {
    static const bool done = [] {
        RegisterPhysicsTypes();
        TypeRegistry::Global().AddComponentType<Ear>("PhysicsTestEar");
        return true;
    }();
    (void)done;
}

inline int Count(const std::string& entry) {
    int n = 0;
    for (const auto& heard : Heard()) n += heard == entry;
    return n;
}

// The heard entries of one object whose event starts with prefix.
inline std::vector<std::string> HeardBy(const std::string& object, const std::string& prefix = "") {
    std::vector<std::string> out;
    const std::string start = object + ": " + prefix;
    for (const auto& heard : Heard())
        if (heard.rfind(start, 0) == 0) out.push_back(heard);
    return out;
}

class PhysicsSceneTest : public ::testing::Test {
protected:
    PhysicsSceneTest() {
        RegisterEar();
        Heard().clear();
    }

    SceneObject& Make(const std::string& name, Vector3 position, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    BoxCollider& StaticBox(const std::string& name, Vector3 position, Vector3 size) {
        auto& box = Make(name, position).Add<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    RigidBody& Ball(const std::string& name, Vector3 position, float radius = 0.5f) {
        SceneObject& object = Make(name, position);
        object.Add<SphereCollider>().SetRadius(radius);
        return object.Add<RigidBody>();
    }
    RigidBody& Crate(const std::string& name, Vector3 position, Vector3 size = Vector3::one) {
        SceneObject& object = Make(name, position);
        object.Add<BoxCollider>().SetSize(size);
        return object.Add<RigidBody>();
    }
    // Frames of 1/60 s until the physics has run that many seconds.
    void Run(float seconds) { world.RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
};

} // namespace platform::testing

/*
 * Gives each test a fresh world and short ways to fill, step and read it. The creation helpers
 * fill in descriptors, hand them to the world and return the ids that later calls need; a collider
 * made without a body is fixed scenery. The report helpers see the last step only, so a test that
 * must follow every phase has to step once at a time.
 */
#pragma once
// A world with a 0.02 s step and helpers for the bodies most tests need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/world.h"

namespace platform::physics::testing {

inline constexpr float kStep = 0.02f;

// Both ids are kept because motion is asked of the body, while ContactsOf looks reports up by
// collider.
struct Ball {
    BodyId body;
    ColliderId collider;
};

class PhysicsTest : public ::testing::Test {
protected:
    World world;

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }

    ColliderId StaticBox(Vector3 size, Vector3 position, Quaternion rotation = {}, int layer = 0) {
        ColliderDesc desc;
        desc.name = "box";
        desc.shape = Shape::Box(size);
        desc.pose = {position, rotation};
        desc.layer = layer;
        return world.CreateCollider(desc);
    }

    ColliderId Trigger(Vector3 size, Vector3 position, bool enabled = true) {
        ColliderDesc desc;
        desc.name = "trigger";
        desc.shape = Shape::Box(size);
        desc.pose = {position, {}};
        desc.trigger = true;
        desc.enabled = enabled;
        return world.CreateCollider(desc);
    }

    // The top surface is at y = -0.5 + 0.5 = 0, so a ball of radius 0.25 rests with its centre at
    // 0.25.
    ColliderId Floor(int layer = 0) { return StaticBox({40, 1, 40}, {0, -0.5f, 0}, {}, layer); }

    Ball MakeBall(Vector3 position, float radius = 0.25f, float mass = 1.0f, int layer = 0) {
        BodyDesc body;
        body.name = "ball";
        body.pose.position = position;
        body.mass = mass;
        body.layer = layer;
        body.angularDrag = 0.0f;
        Ball ball;
        ball.body = world.CreateBody(body);
        ColliderDesc collider;
        collider.name = "ball";
        collider.shape = Shape::Sphere(radius);
        ball.collider = world.CreateCollider(collider, ball.body);
        return ball;
    }

    BodyId MakeBox(Vector3 position, Vector3 size = Vector3::one, float mass = 1.0f) {
        BodyDesc body;
        body.name = "crate";
        body.pose.position = position;
        body.mass = mass;
        const BodyId id = world.CreateBody(body);
        ColliderDesc collider;
        collider.name = "crate";
        collider.shape = Shape::Box(size);
        world.CreateCollider(collider, id);
        return id;
    }

    // Contact reports of the last step for this collider, seen from its side.
    std::vector<ContactReport> ContactsOf(ColliderId me) const {
        std::vector<ContactReport> mine;
        for (const ContactReport& r : world.Reports().contacts) {
            // A report with me as b is turned round, so that callers find me in a and the other
            // collider in b.
            if (r.a == me) mine.push_back(r);
            else if (r.b == me) mine.push_back(FromOtherSide(r));
        }
        return mine;
    }

    // Empty when the last step reported nothing for this pair.
    std::vector<Phase> TriggerPhases(ColliderId trigger, ColliderId other) const {
        std::vector<Phase> phases;
        for (const TriggerReport& r : world.Reports().triggers)
            if (r.trigger == trigger && r.other == other) phases.push_back(r.phase);
        return phases;
    }
};

} // namespace platform::physics::testing

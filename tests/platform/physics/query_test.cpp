/*
 * Checks which colliders rays, swept spheres and overlap spheres report, in what order and at what
 * distance. SetUp lays out a fixed row of boxes before each test, and the tests compare query
 * results with the ids kept from creation. The later tests add moving or compound bodies and step
 * the world before querying, to show that results follow the bodies. The last one also moves a
 * collider directly and queries again with no step between.
 */
#include "physics_fixture.h"

namespace platform::physics::testing {
namespace {

// Along +x from the origin: a disabled box at 1, boxes at 2 (layer 0) and 4 (layer 3), a
// trigger at 6 (layer 0).
class QueryTest : public PhysicsTest {
protected:
    // Creation order matters here, since the overlap test expects its results in this order. Sizes
    // are full edge lengths: the box at 2 spans 1.75 to 2.25, which gives the distances used
    // below.
    void SetUp() override {
        disabled = StaticBox({0.5f, 0.5f, 0.5f}, {1, 0, 0});
        // Lies in front of the others, so a query that failed to skip it would report it first on
        // a ray from the origin.
        world.SetEnabled(disabled, false);
        near = StaticBox({0.5f, 0.5f, 0.5f}, {2, 0, 0});
        far = StaticBox({0.5f, 0.5f, 0.5f}, {4, 0, 0}, {}, 3);
        zone = Trigger({0.5f, 0.5f, 0.5f}, {6, 0, 0});
    }
    ColliderId disabled, near, far, zone;
};

TEST_F(QueryTest, RaycastFindsTheNearestHitThatPassesTheFilter) {
    struct Case {
        const char* name;
        QueryFilter filter;
        ColliderId expected;  // none: no hit
        float distance;
    };
    // The filter is a layer mask and whether triggers count. With only layer 3 let through, the
    // ray passes the box at 2 and stops at 4 - 0.25 = 3.75.
    const Case cases[] = {
        {"everything", {}, near, 1.75f},
        {"layer 3 only", {1u << 3, true}, far, 3.75f},
        {"layer 0 beyond the first box", {1u << 0, true}, near, 1.75f},
        {"no layers", {0u, true}, {}, 0.0f},
    };
    for (const Case& c : cases) {
        const auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, c.filter);
        // An expected miss ends here, because the checks below read fields of the hit.
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider, c.expected) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(hit->point.x, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f) << c.name;
    }
    // The first enabled face is at 1.75, beyond this ray's end, while the disabled box at 0.75 is
    // within its reach.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 1.5f)) << "too short to reach";
}

TEST_F(QueryTest, RaycastAllIsSortedAndHitsTriggersUnlessTold) {
    const auto ids = [](const std::vector<RaycastHit>& hits) {
        std::vector<ColliderId> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider);
        return out;
    };
    // From the far side, so Bullet's own order would not already be ours.
    EXPECT_EQ(ids(world.RaycastAll({10, 0, 0}, {-1, 0, 0}, 100.0f)), (std::vector<ColliderId>{zone, far, near}));
    EXPECT_EQ(ids(world.RaycastAll({10, 0, 0}, {-1, 0, 0}, 100.0f, {kAllLayers, false})),
              (std::vector<ColliderId>{far, near}));
    // With triggers left out, the ray goes through the zone at 6 and its first hit is the box at
    // 4.
    const auto trigger = world.Raycast({10, 0, 0}, {-1, 0, 0}, 100.0f, {kAllLayers, false});
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->collider, far);
}

TEST_F(QueryTest, OverlapSphereListsCollidersInCreationOrder) {
    // The sphere covers x from 1.5 to 6.5. The box at 4 is nearest its centre yet comes second, so
    // the order is not by distance.
    EXPECT_EQ(world.OverlapSphere({4, 0, 0}, 2.5f), (std::vector<ColliderId>{near, far, zone}));
    EXPECT_EQ(world.OverlapSphere({4, 0, 0}, 2.5f, {1u << 0, true}), (std::vector<ColliderId>{near, zone}));
    EXPECT_EQ(world.OverlapSphere({4, 0, 0}, 2.5f, {1u << 0, false}), (std::vector<ColliderId>{near}));
    EXPECT_TRUE(world.OverlapSphere({1, 0, 0}, 0.3f).empty()) << "the disabled box is not there";
    // Halfway between the faces at 2.25 and 3.75, each is 0.75 away: a radius of 0.8 reaches them
    // and 0.7 does not.
    EXPECT_TRUE(world.CheckSphere({3, 0, 0}, 0.8f));
    EXPECT_FALSE(world.CheckSphere({3, 0, 0}, 0.7f));
}

TEST_F(QueryTest, SphereCastStopsAtTheFirstSurface) {
    const auto hit = world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    // The distance is how far the centre travels, 1.75 - 0.5 = 1.25, while the point lies on the
    // box's face at 1.75.
    EXPECT_NEAR(hit->distance, 1.25f, 0.01f);
    EXPECT_NEAR(hit->point.x, 1.75f, 0.01f);
}

TEST_F(QueryTest, HitsOnACompoundBodyNameTheChildCollider) {
    BodyDesc desc;
    desc.useGravity = false;
    desc.pose.position = {0, 5, 0};
    const BodyId body = world.CreateBody(desc);
    ColliderDesc part;
    part.shape = Shape::Box({0.5f, 0.5f, 0.5f});
    // Relative to the body, so this box ends up at (-1, 5, 0) and the next at (1, 5, 0).
    part.pose.position = {-1, 0, 0};
    const ColliderId left = world.CreateCollider(part, body);
    part.pose.position = {1, 0, 0};
    const ColliderId right = world.CreateCollider(part, body);
    Steps(1);
    const auto down = [&](float x) { return world.Raycast({x, 10, 0}, {0, -1, 0}, 20.0f); };
    ASSERT_TRUE(down(-1) && down(1));
    EXPECT_EQ(down(-1)->collider, left);
    EXPECT_EQ(down(1)->collider, right);
    EXPECT_EQ(down(1)->body, body);
    EXPECT_EQ(world.OverlapSphere({1, 5, 0}, 0.1f), std::vector<ColliderId>{right});
}

TEST_F(QueryTest, QueriesSeeBodiesWhereTheLastStepLeftThem) {
    world.SetGravity({});
    const Ball ball = MakeBall({0, 3, 0});
    world.SetVelocity(ball.body, {0, 0, 10});
    Steps(10);
    // Aimed at z = 2, where the ball's speed has carried it, not at z = 0 where it was made.
    const auto hit = world.Raycast({0, 10, 2}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ball.collider);
}

// Colliders without a body of their own are not refreshed with the bodies before a query: each
// must be found where it was last placed, by a step or by a move of its own.
TEST_F(QueryTest, QueriesSeeCollidersWithoutABodyWhereTheyWereLastPlaced) {
    world.SetGravity({});
    const Ball ball = MakeBall({0, 3, 0});
    const ColliderId carried = Trigger({0.2f, 0.2f, 0.2f}, {0, 3, 0});
    // The offset is in the body's space: with the ball at z = 2 the trigger is at z = 2.5, where
    // the ray below looks for it.
    world.Attach(carried, ball.body, {{0, 0, 0.5f}, {}});
    world.SetVelocity(ball.body, {0, 0, 10});
    Steps(10);
    const auto onBall = world.RaycastAll({0, 10, 2.5f}, {0, -1, 0}, 20.0f);
    ASSERT_FALSE(onBall.empty());
    EXPECT_EQ(onBall.front().collider, carried) << "the trigger goes with its body";
    // Both the new place and the old one are queried, so a stale position would show up in either
    // check.
    world.SetColliderPose(near, {{2, 0, 7}, {}});
    const auto moved = world.Raycast({2, 10, 7}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->collider, near) << "moved without a step";
    EXPECT_FALSE(world.Raycast({2, 10, 0}, {0, -1, 0}, 20.0f).has_value()) << "gone from where it was";
}

} // namespace
} // namespace platform::physics::testing

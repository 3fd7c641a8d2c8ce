// The partner-keeping pair cache: taking bodies out of a pile leaves the pair array exactly as
// Bullet's own cache would (the solver's order depends on it), and forgets their partners.
#include <gtest/gtest.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/pair_cache.h"

namespace {

// A box of spheres in a Bullet world on the given pair cache.
struct Pile {
    // The broadphase uses the cache it is given but does not own it, so the cache must outlive the
    // pile.
    explicit Pile(btOverlappingPairCache* cache) : broadphase(cache) {
        world.setGravity({0, -9.81f, 0});
        floor.setCollisionShape(&ground);
        // The box reaches 0.5 either side of its centre, so at y = -0.5 its top face lies at y =
        // 0.
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        world.addCollisionObject(&floor);
        for (int i = 0; i < 60; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &ball, {0.1f, 0.1f, 0.1f});
            // Six balls to a row, ten rows: ball 13 is column 1 of row 2 and starts at (-0.95,
            // 1.4, 0.02). The 0.55 spacing is less than the 0.6 diameter, so neighbours overlap
            // from the start.
            info.m_startWorldTransform.setOrigin({-1.5f + 0.55f * (i % 6), 0.3f + 0.55f * (i / 6), 0.02f * (i % 3)});
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
    }
    // Members are destroyed from the last declared back, so the bodies would be freed while the
    // world still points at them. Taking them out first prevents that; a body already out is
    // skipped.
    ~Pile() {
        for (auto& body : bodies)
            if (body->isInWorld()) world.removeRigidBody(body.get());
        world.removeCollisionObject(&floor);
    }

    // The pair array as body indices (floor: -1), in its order.
    std::vector<std::pair<int, int>> Pairs() {
        // The same ball has a different proxy address in each world, so pairs are turned into
        // indices that can be compared between piles.
        std::vector<std::pair<int, int>> out;
        btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
        for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
            const btBroadphasePair& pair = cache.getOverlappingPairArray()[i];
            out.emplace_back(IndexOf(pair.m_pProxy0), IndexOf(pair.m_pProxy1));
        }
        return out;
    }
    int IndexOf(btBroadphaseProxy* proxy) {
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i]->getBroadphaseHandle() == proxy) return static_cast<int>(i);
        return -1;
    }

    // The world holds pointers to the four members declared before it, so they must be built first
    // and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape ground{{5, 0.5f, 5}};
    btSphereShape ball{0.3f};
    btCollisionObject floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

TEST(PartnerPairCacheTest, TakingBodiesOutLeavesThePairsAsBulletsOwnCacheDoes) {
    btHashedOverlappingPairCache plainCache;
    platform::physics::PartnerPairCache partnerCache;
    Pile plain(&plainCache), partner(&partnerCache);
    const auto run = [](Pile& pile, int steps) {
        // With zero substeps allowed, Bullet takes one step of exactly the time given, so both
        // piles advance by the same amounts.
        for (int i = 0; i < steps; ++i) pile.world.stepSimulation(0.02f, 0, 0.02f);
    };
    run(plain, 60);
    run(partner, 60);
    ASSERT_EQ(plain.Pairs(), partner.Pairs());
    ASSERT_GT(plain.Pairs().size(), 60u) << "the pile should touch itself";
    // Out and back in, as pooled bodies go, between steps.
    for (int body : {7, 31, 0, 59, 30}) {
        // Fetched before the removal, which clears the body's handle; the second count below needs
        // the same pointer.
        btBroadphaseProxy* proxy = partner.bodies[static_cast<std::size_t>(body)]->getBroadphaseHandle();
        EXPECT_GT(partnerCache.PartnerCount(proxy), 0u) << "body " << body;
        plain.world.removeRigidBody(plain.bodies[static_cast<std::size_t>(body)].get());
        partner.world.removeRigidBody(partner.bodies[static_cast<std::size_t>(body)].get());
        // No step has run since the removal, so this compares the order the removal itself left
        // behind.
        EXPECT_EQ(plain.Pairs(), partner.Pairs()) << "after taking body " << body << " out";
        EXPECT_EQ(partnerCache.PartnerCount(proxy), 0u) << "body " << body;
        run(plain, 3);
        run(partner, 3);
        plain.world.addRigidBody(plain.bodies[static_cast<std::size_t>(body)].get());
        partner.world.addRigidBody(partner.bodies[static_cast<std::size_t>(body)].get());
        run(plain, 3);
        run(partner, 3);
        EXPECT_EQ(plain.Pairs(), partner.Pairs()) << "after body " << body << " came back";
    }
    // Compared without a tolerance: another pair order could change the solver's rounding, and the
    // piles would drift apart.
    for (std::size_t i = 0; i < plain.bodies.size(); ++i)
        EXPECT_EQ(plain.bodies[i]->getWorldTransform().getOrigin(), partner.bodies[i]->getWorldTransform().getOrigin())
            << "body " << i;
}

} // namespace

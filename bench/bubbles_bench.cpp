// The bubble load: 1 000 live bubbles from 4 tubes of 250 pooled slots each, every tube taking
// its oldest slot back and pouring it again every step, into an open box in the play plane.
// Built once from the shipped bubble template through Tube/BubbleItem/MoveUpPerformer, and
// once straight in Bullet with the same bodies (radius, mass, drag, frozen z, the tube's push,
// a re-poured body teleported back to its tube).
//   BulletBubblesStep      the Bullet scene, one step
//   ComponentBubblesPhysics the physics stage of the component scene (hand-over, step,
//                          write-back, listeners), timed inside the frame
//   ComponentBubblesFrame  the whole frame: tubes, movers, pools, physics (logic + physics)
//   BubbleToggle           one pooled bubble switched off and back on in the full pile, per toggle
// The last lines print the components / Bullet ratio of the physics step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game_types.h"
#include "mechanics/bubbles/base_ball_item.h"
#include "mechanics/bubbles/tube.h"
#include "mechanics/triggers/markers.h"
#include "platform/data/resources.h"
#include "platform/physics/components/colliders.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"
#include "bench_support.h"
#include "best_of.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTubes = 4;
constexpr int kPerTube = 250;
constexpr float kStep = 0.02f;
constexpr int kWarmSteps = 400;  // every slot poured once and the pile formed
constexpr float kTubeXs[kTubes] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float kTubeY = 14.0f;
constexpr float kSpawnOffsets[2] = {-0.12f, 0.12f};
// The shipped template: a 0.5 sphere at scale 0.32, 0.1 kg, drag 1.5, z frozen; the level
// tube's push.
constexpr float kRadius = 0.16f;
constexpr float kMass = 0.1f;
constexpr float kDrag = 1.5f;
constexpr float kPushY = -1.2f;

struct BoxPart {
    btVector3 half, position;
};

std::vector<BoxPart> OpenBox() {
    return {{{7.0f, 0.5f, 1.0f}, {0, -0.5f, 0}}, {{0.5f, 8.0f, 1.0f}, {-7.0f, 8.0f, 0}}, {{0.5f, 8.0f, 1.0f}, {7.0f, 8.0f, 0}}};
}

// --- straight in Bullet

struct BulletBubbles {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSphereShape sphere{kRadius};
    std::vector<std::unique_ptr<btBoxShape>> boxShapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;  // tube t's slots at t * kPerTube
    std::vector<int> next = std::vector<int>(kTubes, 0);
    int poured = 0;
    int step = 0;

    BulletBubbles() {
        world.setGravity({0, 0, 0});
        for (const BoxPart& part : OpenBox()) {
            boxShapes.push_back(std::make_unique<btBoxShape>(part.half));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(boxShapes.back().get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), part.position));
            object->setFriction(0.3f);
            object->setRestitution(0.3f);
            world.addCollisionObject(object.get());
            statics.push_back(std::move(object));
        }
        btVector3 inertia;
        sphere.calculateLocalInertia(kMass, inertia);
        for (int i = 0; i < kTubes * kPerTube; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &sphere, inertia);
            info.m_friction = 0.1f;
            info.m_restitution = 0.3f;
            // Our drag divides the velocity by 1 + drag * dt each step; Bullet's damping
            // multiplies it by (1 - d)^dt.
            info.m_linearDamping = 1.0f - std::pow(1.0f / (1.0f + kDrag * kStep), 1.0f / kStep);
            info.m_linearSleepingThreshold = 0.05f;
            info.m_angularSleepingThreshold = 0.05f;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            bodies.back()->setLinearFactor({1, 1, 0});
        }
    }
    ~BulletBubbles() {
        for (auto& b : bodies)
            if (b->isInWorld()) world.removeRigidBody(b.get());
        for (auto& s : statics) world.removeCollisionObject(s.get());
    }

    void Step() {
        for (int t = 0; t < kTubes; ++t) {
            btRigidBody& body = *bodies[static_cast<std::size_t>(t * kPerTube + next[static_cast<std::size_t>(t)])];
            next[static_cast<std::size_t>(t)] = (next[static_cast<std::size_t>(t)] + 1) % kPerTube;
            const btTransform at(btQuaternion::getIdentity(), btVector3(kTubeXs[t] + kSpawnOffsets[step % 2], kTubeY, 0));
            body.setWorldTransform(at);
            body.setInterpolationWorldTransform(at);
            body.setLinearVelocity({0, 0, 0});
            body.setAngularVelocity({0, 0, 0});
            if (!body.isInWorld()) world.addRigidBody(&body);
            body.activate(true);
        }
        for (auto& body : bodies)
            if (body->isInWorld()) body->applyCentralForce({0, kPushY, 0});
        world.stepSimulation(kStep, 0, kStep);
        ++step;
    }
};

// --- through the components

struct ComponentBubbles {
    bench_support::QuietLog quiet;
    platform::Resources resources{std::filesystem::path(CORVANE_SOURCE_DIR) / "assets"};
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Bench");
    std::vector<Corvane::Tube*> tubes;
    Clock::time_point physicsStart;
    double physicsSeconds = 0.0;  // of the last frame's physics stage

    ComponentBubbles() {
        Corvane::RegisterGameTypes();
        world.Scenes().SetActiveScene(scene);
        // Brackets the physics space's own stage, which the first collider adds.
        world.AddStage(platform::FrameStage::Physics, [this] { physicsStart = Clock::now(); });
        for (const BoxPart& part : OpenBox()) {
            platform::SceneObject& wall = scene.CreateObject("Wall");
            wall.GetTransform().SetPosition({part.position.x(), part.position.y(), part.position.z()});
            auto& box = wall.Add<platform::BoxCollider>();
            box.SetSize({part.half.x() * 2, part.half.y() * 2, part.half.z() * 2});
        }
        world.AddStage(platform::FrameStage::Physics, [this] {
            physicsSeconds = std::chrono::duration<double>(Clock::now() - physicsStart).count();
        });
        const platform::AssetRef<platform::Prefab> bubble{resources.Load<platform::Prefab>("prefabs/bubbles/Bubble"),
                                                          "prefabs/bubbles/Bubble"};
        for (int t = 0; t < kTubes; ++t) {
            platform::SceneObject& root = scene.CreateObject("Tube" + std::to_string(t));
            root.GetTransform().SetPosition({kTubeXs[t], kTubeY, 0});
            for (float offset : kSpawnOffsets) {
                platform::SceneObject& spawn = root.CreateChild("Spawn");
                spawn.GetTransform().SetLocalPosition({offset, 0, 0});
                spawn.Add<Corvane::TransformData>();
            }
            auto& tube = root.Add<Corvane::Tube>();
            tube.ItemsList = {bubble};
            tube.AllowBigBubble = false;
            tube.CountItems = kPerTube;
            tube.DelayNew = 1;
            tube.ConstantBubbles = true;
            tube.RangeScale = {1.0f, 1.0f};
            tube.BubblesImpuls = {0.0f, kPushY, 0.0f};
            tube.Initialize();
            tube.Activate();
            tubes.push_back(&tube);
        }
    }

    void Step() { world.RunFrame(kStep); }

    int Live() const {
        int live = 0;
        for (const Corvane::Tube* tube : tubes)
            for (const Corvane::BaseBallItem* item : tube->NormalPool()) live += item->Object().ActiveInHierarchy() ? 1 : 0;
        return live;
    }
};

template <class Scene>
std::unique_ptr<Scene> Warm() {
    auto scene = std::make_unique<Scene>();
    for (int i = 0; i < kWarmSteps; ++i) scene->Step();
    return scene;
}

void BulletBubblesStep(benchmark::State& state) {
    auto scene = Warm<BulletBubbles>();
    for (auto _ : state) scene->Step();
}

void ComponentBubblesPhysics(benchmark::State& state) {
    auto scene = Warm<ComponentBubbles>();
    for (auto _ : state) {
        scene->Step();
        state.SetIterationTime(scene->physicsSeconds);
    }
    state.counters["live"] = scene->Live();
}

void ComponentBubblesFrame(benchmark::State& state) {
    auto scene = Warm<ComponentBubbles>();
    for (auto _ : state) scene->Step();
    state.counters["live"] = scene->Live();
}

void BubbleToggle(benchmark::State& state) {
    auto scene = Warm<ComponentBubbles>();
    std::vector<Corvane::BaseBallItem*> bubbles;
    for (Corvane::Tube* tube : scene->tubes)
        for (Corvane::BaseBallItem* item : tube->NormalPool()) bubbles.push_back(item);
    std::size_t at = 0;
    for (auto _ : state) {
        Corvane::BaseBallItem& bubble = *bubbles[at];
        at = (at + 97) % bubbles.size();  // spread over the pile
        bubble.Deactivate();
        bubble.Activate(bubble.MyTube(), nullptr);
    }
    // Two toggles an iteration: off and on.
    state.SetItemsProcessed(state.iterations() * 2);
}

constexpr int kSteps = 250;
BENCHMARK(BulletBubblesStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ComponentBubblesPhysics)->Iterations(kSteps)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ComponentBubblesFrame)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BubbleToggle)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::BestOf reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& best = reporter.best;
    if (best.count("BulletBubblesStep") && best.count("ComponentBubblesPhysics"))
        std::printf("1000 bubbles: bullet %.3f ms/step, components %.3f ms/step, ratio %.3f\n", best["BulletBubblesStep"],
                    best["ComponentBubblesPhysics"], best["ComponentBubblesPhysics"] / best["BulletBubblesStep"]);
    if (best.count("ComponentBubblesFrame"))
        std::printf("1000 bubbles: logic + physics %.3f ms/step\n", best["ComponentBubblesFrame"]);
    if (best.count("BubbleToggle"))
        std::printf("bubble toggle: %.3f us per toggle\n", best["BubbleToggle"] / 2.0);
    benchmark::Shutdown();
    return 0;
}

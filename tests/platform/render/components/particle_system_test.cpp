// Particle playback timing on the frame loop: bursts, rate, stop, clear, deactivation,
// children, scaled time, simulation space and repeatability.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/math/random.h"
#include "platform/render/components/particle_system.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/render/null_device.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Members are built before SetUp runs, but no component is added until a test calls Make, so
// registering the component types there is early enough.
class Particles : public ::testing::Test {
protected:
    void SetUp() override { RegisterRenderComponentTypes(); }

    // Built inactive so nothing plays before it is set up; then activated.
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setUp, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->CreateChild("Child") : scene.CreateObject("Effect");
        object.SetActive(false);
        ParticleSystem& system = object.Add<ParticleSystem>();
        // With no rate, bursts or looping of its own, a system emits just what the test's setUp
        // asks for. The half-second lifetime is about 30 frames, since the tests here count on 60
        // frames a second.
        system.emissionRate = 0.0f;
        system.looping = false;
        system.duration = 1.0f;
        system.lifetime = 0.5f;
        // Runs after the defaults above so that a test can override them, and before activation so
        // that playOnActivate and time-zero bursts are already in place.
        setUp(system);
        object.SetActive(true);
        return system;
    }

    // Each burst is a time and a count: five particles at time zero.
    static void Burst(ParticleSystem& s) { s.bursts = {{0.0f, 5}}; }
    static void Stream(ParticleSystem& s) {
        // About one particle a frame. With the default lifetime the count levels off near 30.
        s.emissionRate = 60.0f;
        s.looping = true;
    }

    Bounds BoundsOf(ParticleSystem& system) { return system.WorldBounds(*device).value(); }

    World world;
    // Refers into world, so world has to be declared first.
    Scene& scene = world.Scenes().CreateScene("Main");
    std::unique_ptr<RenderDevice> device = CreateNullDevice(100, 100);
};

TEST_F(Particles, BurstLivesItsLifetimeInScaledTime) {
    struct Case {
        float timeScale;
        int framesAlive;  // a margin short of the lifetime
        int framesGone;   // a margin past it
    };
    // The lifetime of 0.5 s is 30 frames at full speed and 60 at half speed. The checks at 28 and
    // 32, and at 57 and 63, bracket those without depending on how the steps round.
    for (const Case& c : {Case{1.0f, 28, 32}, Case{0.5f, 57, 63}}) {
        SCOPED_TRACE(c.timeScale);
        world.GetTime().SetTimeScale(c.timeScale);
        ParticleSystem& system = Make(Burst);
        EXPECT_TRUE(system.IsPlaying());
        world.RunFrame();
        EXPECT_EQ(system.ParticleCount(), 5u);
        world.RunFrames(c.framesAlive);
        EXPECT_EQ(system.ParticleCount(), 5u);
        // Runs just the difference, 32 - 28 = 4 in the first case, so the total after the burst's
        // frame is framesGone.
        world.RunFrames(c.framesGone - c.framesAlive);
        EXPECT_EQ(system.ParticleCount(), 0u);
        system.Object().Destroy();
    }
}

TEST_F(Particles, NonLoopingSystemStopsPlayingWhenItsLastParticleDies) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.emissionRate = 60.0f;
        // Far longer than the 70 frames run below, so no particle dies and the count equals the
        // number emitted: 60 a second for 1 s, give or take one at the edge.
        s.lifetime = 10.0f;
    });
    world.RunFrames(70);  // past the 1 s duration
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_NEAR(static_cast<int>(system.ParticleCount()), 60, 1);
    // Emission is over, yet live particles keep a non-looping system playing.
    EXPECT_TRUE(system.IsPlaying());

    system.lifetime = 0.5f;  // new particles only; clear the old ones
    system.Clear();
    // With emission over and no particles left, playing ends at once, without another frame.
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, StopLetsLiveParticlesFinish) {
    ParticleSystem& system = Make(Stream);
    // Shorter than the 30-frame lifetime, so nothing has died yet and about 20 particles are live.
    world.RunFrames(20);
    const std::size_t live = system.ParticleCount();
    EXPECT_GT(live, 10u);

    system.Stop();
    // An explicit Stop ends playing straight away even though particles are still live, unlike a
    // system that runs out by itself.
    EXPECT_FALSE(system.IsPlaying());
    world.RunFrame();
    EXPECT_GT(system.ParticleCount(), 0u);
    EXPECT_LE(system.ParticleCount(), live);
    // With the frame above this makes 32 since Stop, past the lifetime of even the newest
    // particle.
    world.RunFrames(31);
    EXPECT_EQ(system.ParticleCount(), 0u);
}

TEST_F(Particles, ClearRemovesParticlesButKeepsEmitting) {
    ParticleSystem& system = Make(Stream);
    world.RunFrames(10);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0u);
    // Emission was never stopped, so an empty system still counts as playing here.
    EXPECT_TRUE(system.IsPlaying());
    world.RunFrame();
    EXPECT_GT(system.ParticleCount(), 0u);
}

TEST_F(Particles, LoopingRepeatsBursts) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.looping = true;
        s.duration = 0.25f;
        s.lifetime = 10.0f;
        s.bursts = {{0.0f, 3}};
    });
    world.RunFrames(60);  // four loops
    // 60 frames are 1 s, or four loops of 0.25 s with 3 particles each. The long lifetime keeps
    // them all, and a fifth burst must not have fired yet.
    EXPECT_EQ(system.ParticleCount(), 12u);
}

TEST_F(Particles, DeactivatingClearsAndActivatingPlaysAgain) {
    ParticleSystem& system = Make(Stream);
    world.RunFrames(5);
    system.Object().SetActive(false);
    // No frame runs in between: deactivating clears the particles immediately.
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsPlaying());

    system.Object().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    system.playOnActivate = false;
    system.Object().SetActive(false);
    system.Object().SetActive(true);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, PlayAndStopReachTheChildren) {
    auto off = [](ParticleSystem& s) {
        Stream(s);
        // Keeps activation from starting either system, so the child can only be started through
        // its parent.
        s.playOnActivate = false;
    };
    ParticleSystem& parent = Make(off);
    ParticleSystem& child = Make(off, &parent.Object());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    // Passing false leaves the children out, so the child stays stopped.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(Particles, LocalParticlesMoveWithTheObjectWorldOnesStay) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleSystem& system = Make([space](ParticleSystem& s) {
            Burst(s);
            // Without speed or radius the five particles stay where they were emitted, so the
            // centre of the bounds gives that point exactly.
            s.speed = 0.0f;
            s.radius = 0.0f;
            s.lifetime = 5.0f;
            s.simulationSpace = space;
        });
        // The particles must be emitted at the origin before the object moves. No frame follows
        // the move, so the bounds have to reflect it by themselves: x = 3 for local particles, 0
        // for world ones.
        world.RunFrame();
        system.GetTransform().SetPosition({3, 0, 0});
        const float expected = space == SimulationSpace::Local ? 3.0f : 0.0f;
        EXPECT_NEAR(BoundsOf(system).center.x, expected, 1e-4f);
        system.Object().Destroy();
    }
}

TEST_F(Particles, SameSeedSameParticles) {
    auto run = [this] {
        // The generator is shared, so each run has to reseed it before emitting; otherwise the
        // second run would carry on from where the first left the sequence.
        Random::ForLooks().Reseed(1234);
        ParticleSystem& system = Make([](ParticleSystem& s) {
            Burst(s);
            s.shape = ParticleShape::Sphere;
        });
        world.RunFrames(3);
        const Bounds box = BoundsOf(system);
        system.Object().Destroy();
        return box;
    };
    const Bounds first = run();
    const Bounds second = run();
    EXPECT_EQ(first.center, second.center);
    EXPECT_EQ(first.extents, second.extents);
}

} // namespace
} // namespace platform

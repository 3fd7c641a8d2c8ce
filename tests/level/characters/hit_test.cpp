// When a character dies: a hit above its CollisionVelocity kills it, a softer one does not, and
// a zombie pushed off its place dies without blood.
#include "characters_fixture.h"
#include "platform/anim/animator.h"
#include "platform/render/components/particle_system.h"

namespace characters_test {
namespace {

struct Hit {
    const char* character;
    float speed;
    bool dies;
};

class HitTest : public CharactersTest, public ::testing::WithParamInterface<Hit> {};

TEST_P(HitTest, AHitFasterThanTheThresholdKillsWithBloodAndARagdoll) {
    const Hit hit = GetParam();
    const bool zombie = std::string(hit.character) == "Zombie";
    int deaths = 0;
    std::string cry;
    bool bleeding = false;
    platform::SceneObject* character = nullptr;
    const auto died = [&] {
        ++deaths;
        cry = Played();
        for (auto* blood : character->FindAllInChildren<platform::ParticleSystem>()) bleeding |= blood->IsPlaying();
    };
    // Owned by a level component, so the subscriptions end with the test's world.
    Corvane::Zombie::EventDied.Add(player->Life(), [&](Corvane::Zombie*) { died(); });
    Corvane::Hostage::EventDied.Add(player->Life(), [&](Corvane::Hostage*) { died(); });
    character = zombie ? &PlaceZombie().Object() : &PlaceHostage().Object();
    platform::SceneObject* model = character->FindChild("Model");
    platform::SceneObject* container = character->FindChild("RagdollContainer");
    ASSERT_TRUE(model && container);
    Run(0.2f);  // resting on the floor; the hostage has activated itself
    // A light ball at chest height: even the 1.2 m/s ball leaves both below 1 m/s after the
    // touch, so only the speeds going into it can tell the two apart.
    Throw({-0.7f, 1.1f, 0.0f}, {hit.speed, 0.0f, 0.0f}, 0.5f);

    Run(1.0f);

    EXPECT_EQ(deaths, hit.dies ? 1 : 0);
    EXPECT_EQ(container->ActiveSelf(), hit.dies) << "the ragdoll shows only after a death";
    EXPECT_EQ(model->ActiveSelf(), !hit.dies) << "the living look goes when the ragdoll comes";
    EXPECT_EQ(character->Get<platform::RigidBody>() == nullptr, hit.dies) << "the living body goes";
    EXPECT_EQ(character->Get<platform::Collider>()->Enabled(), !hit.dies);
    EXPECT_EQ(character->Get<platform::Animator>()->Enabled(), !hit.dies);
    EXPECT_EQ(bleeding, hit.dies) << "the blood plays as it dies";
    if (zombie) {
        EXPECT_EQ(character->Get<Corvane::Zombie>()->IsDied(), hit.dies);
        EXPECT_EQ(cry, hit.dies ? "Pain_1" : "") << "a death cries out";
    } else {
        EXPECT_EQ(character->Get<Corvane::Hostage>()->IsDied(), hit.dies);
    }
    EXPECT_EQ(fail->IsActive, hit.dies && !zombie) << "a dead hostage fails the level";
}

INSTANTIATE_TEST_SUITE_P(Characters, HitTest,
                         ::testing::Values(Hit{"Zombie", 1.2f, true}, Hit{"Zombie", 0.8f, false},
                                           Hit{"Hostage", 1.2f, true}, Hit{"Hostage", 0.8f, false}),
                         [](const auto& info) {
                             return std::string(info.param.character) + (info.param.dies ? "Dies" : "Survives");
                         });

struct Push {
    float distance;
    bool dies;
};

class PushTest : public CharactersTest, public ::testing::WithParamInterface<Push> {};

TEST_P(PushTest, AZombieMovedFurtherThanCriticDistDiesWithoutBlood) {
    Corvane::Zombie& zombie = PlaceZombie();
    Run(0.1f);
    platform::Transform& place = zombie.GetTransform();
    place.SetPosition(place.Position() + platform::Vector3{GetParam().distance, 0.0f, 0.0f});

    Run(0.2f);

    EXPECT_EQ(zombie.IsDied(), GetParam().dies);
    EXPECT_EQ(zombie.Object().FindChild("RagdollContainer")->ActiveSelf(), GetParam().dies);
    for (auto* blood : zombie.Object().FindAllInChildren<platform::ParticleSystem>())
        EXPECT_FALSE(blood->IsPlaying()) << "pushed, not hit: no blood";
}

INSTANTIATE_TEST_SUITE_P(Zombie, PushTest, ::testing::Values(Push{0.2f, false}, Push{0.3f, true}),
                         [](const auto& info) { return info.param.dies ? std::string("Dies") : std::string("Stays"); });

class FallTest : public CharactersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FallTest, AZombieFallingOffTheScreenIsRemovedOnlyWhenAllowed) {
    // Off the floor's end: it falls, which pushes it off its place, and its ragdoll goes on falling.
    Corvane::Zombie& zombie = PlaceZombie({25.0f, 0.0f, 0.0f});
    platform::Handle<platform::SceneObject> object = &zombie.Object();
    if (GetParam()) zombie.AllowTestDownPosition();

    Run(2.0f);

    EXPECT_EQ(object == nullptr, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Zombie, FallTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Allowed") : std::string("Kept"); });

TEST_F(CharactersTest, AZombieNotYetActivatedIgnoresHitsAndPushes) {
    auto& zombie = Must(Place("Zombie", {}).Get<Corvane::Zombie>());
    Run(0.1f);
    zombie.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    Throw({-0.7f, 1.1f, 0.0f}, {6.0f, 0.0f, 0.0f});
    Run(0.5f);
    EXPECT_FALSE(zombie.IsDied());
}

TEST_F(CharactersTest, AZombieIdlesAgainAfterEveryIdleAnimation) {
    Corvane::Zombie& zombie = PlaceZombie();
    auto& animator = *zombie.Object().Get<platform::Animator>();
    // Idle waits are 3 to 10 s, the idle itself 1.5 s; each end schedules the next one.
    int idles = 0;
    bool inIdle = false;
    for (int frame = 0; frame < 60 * 24 && idles < 2; ++frame) {
        world.RunFrame();
        const bool now = animator.IsInState("Idle1");
        if (now && !inIdle) ++idles;
        inIdle = now;
    }
    EXPECT_EQ(idles, 2);
    EXPECT_FALSE(zombie.IsDied()) << "idling stays in place";
}

} // namespace
} // namespace characters_test

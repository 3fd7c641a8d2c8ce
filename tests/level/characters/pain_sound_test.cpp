// Which pain sound a death plays: each kind walks "Pain_1" ... "Pain_7" with its own index
// shared by all its members, at its own pitch; a zombie's specific sound replaces the walk.
#include "characters_fixture.h"

namespace characters_test {
namespace {

// Nine deaths are shared out among three zombies in turn, so an index kept by each zombie would
// give "Pain_1" three times running. The eighth death starts over after the seventh sound.
TEST_F(CharactersTest, ZombieDeathsWalkThroughThePainSoundsInOrderAndStartOver) {
    std::vector<Corvane::Zombie*> zombies;
    for (int i = 0; i < 3; ++i) zombies.push_back(&level.CreateChild("Zombie").Add<Corvane::Zombie>());
    std::vector<std::string> heard;
    for (int death = 0; death < 9; ++death) {
        zombies[static_cast<std::size_t>(death % 3)]->PlaySoundDie();
        float pitch = 0.0f;
        // Asking after every death also stops the sound, so each entry holds one name only.
        heard.push_back(Played(&pitch));
        EXPECT_GE(pitch, 1.4f);
        EXPECT_LE(pitch, 1.5f);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Pain_1", "Pain_2", "Pain_3", "Pain_4", "Pain_5", "Pain_6", "Pain_7",
                                               "Pain_1", "Pain_2"}));
}

// The zombie index is moved on by two first. The other kinds must still begin at "Pain_1", and the
// zombie must then continue with "Pain_3".
TEST_F(CharactersTest, EachKindKeepsItsOwnIndexAndPitch) {
    auto& zombie = level.CreateChild("Zombie").Add<Corvane::Zombie>();
    auto& chained = level.CreateChild("Zombie2").Add<Corvane::Zombie2>();
    auto& ragdoll = level.CreateChild("Ragdoll").Add<Corvane::Ragdoll>();
    zombie.PlaySoundDie();
    zombie.PlaySoundDie();
    // Called only to stop the two sounds above; otherwise their names would be mixed into the
    // first case's answer.
    Played();

    struct Case {
        std::function<void()> die;
        std::string sound;
        float pitch;
    };
    const Case cases[] = {
        {[&] { chained.PlaySoundDie(); }, "Pain_1", 0.8f},
        {[&] { chained.PlaySoundDie(); }, "Pain_2", 0.8f},
        {[&] { ragdoll.PlaySoundDie(); }, "Pain_1", 1.2f},
        {[&] { zombie.PlaySoundDie(); }, "Pain_3", -1.0f},  // -1: anywhere in 1.4 .. 1.5
    };
    // The cases depend on their order, since each death moves its kind's index on: the second
    // chained death expects "Pain_2" only because the first has been played.
    for (const Case& c : cases) {
        c.die();
        float pitch = 0.0f;
        EXPECT_EQ(Played(&pitch), c.sound);
        // The fixed pitches are compared exactly; only the zombie's varies and is checked as a
        // range.
        if (c.pitch > 0.0f) EXPECT_EQ(pitch, c.pitch) << c.sound;
        else EXPECT_TRUE(pitch >= 1.4f && pitch <= 1.5f) << pitch;
    }
}

// The three deaths follow one another on purpose: the plain zombie dies last, and its "Pain_1"
// shows that the specific sounds before it left the zombie index at the start.
TEST_F(CharactersTest, ASpecificSoundReplacesThePainSoundsWithoutMovingOn) {
    auto& special = level.CreateChild("Boss").Add<Corvane::Zombie>();
    special.SpecificSound = "Pain_6";
    auto& plain = level.CreateChild("Zombie").Add<Corvane::Zombie>();
    auto& chained = level.CreateChild("Zombie2").Add<Corvane::Zombie2>();
    chained.SpecificSound = "Pain_7";

    float pitch = 0.0f;
    special.PlaySoundDie();
    EXPECT_EQ(Played(&pitch), "Pain_6");
    EXPECT_TRUE(pitch >= 1.4f && pitch <= 1.5f) << pitch;
    chained.PlaySoundDie();
    EXPECT_EQ(Played(&pitch), "Pain_7");
    EXPECT_TRUE(pitch >= 1.4f && pitch <= 1.5f) << "a chain zombie's specific sound is high too, not 0.8";
    plain.PlaySoundDie();
    EXPECT_EQ(Played(), "Pain_1");
}

} // namespace
} // namespace characters_test

/*
 * Loads animation clips and controllers from JSON files and plays them on an Animator, then checks
 * how faulty files are turned down. The fixture fills a folder of its own with a wave clip, an
 * idle clip and a controller that joins the two, and tests write further files there before asking
 * the Resources object for them. Two tests go from file to running frames, one through the
 * fixture's animator and one through a prefab instance. The others expect a null asset and a
 * single issue placed at the JSON path of the mistake.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "anim_fixture.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

// Clips and controllers as files in a temporary assets folder.
class AnimationFilesTest : public AnimatorTest {
protected:
    AnimationFilesTest() {
        std::filesystem::create_directories(root / "Anim");
        // The tangents of 4 equal the slope between the keys, 2 units in 0.5 s, so the curve is a
        // straight line and x is 1 at 0.25 s. The event sits exactly on the clip's end.
        Write("Anim/Wave.json", R"({"format": 1, "type": "AnimationClip", "length": 0.5,
            "tracks": [{"property": "position.x", "curve": {"keys": [
                {"time": 0, "value": 0, "outTangent": 4}, {"time": 0.5, "value": 2, "inTangent": 4}]}}],
            "events": [{"time": 0.5, "method": "Over"}]})");
        Write("Anim/Idle.json", R"({"format": 1, "type": "AnimationClip", "loop": true,
            "tracks": [{"property": "position.y", "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}}]})");
        Write("Anim/Hero.json", R"({"format": 1, "type": "AnimatorController", "defaultState": "idle",
            "states": [{"name": "idle", "clip": "Anim/Idle"}, {"name": "wave", "clip": "Anim/Wave"}],
            "triggers": ["Wave"],
            "transitions": [{"from": "idle", "to": "wave", "trigger": "Wave"},
                            {"from": "wave", "to": "idle", "atEnd": true}]})");
    }
    // Removes base and not just root, so the parent of the assets folder goes too.
    ~AnimationFilesTest() override { std::filesystem::remove_all(base); }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root / file) << text;
    }

    // The problems of a file that does not load, as (JSON path, message) pairs.
    std::vector<DataIssue> IssuesOf(const std::string& path) {
        Resources::Outcome outcome = resources.Fetch(path);
        // An EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_EQ(outcome.asset, nullptr);
        return outcome.issues;
    }

    // The order of these three members matters: root is built from base and resources from root.
    // The process id keeps test processes running at the same time out of each other's files.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("corvane-anim-" + std::to_string(::getpid()));
    const std::filesystem::path root = base / "assets";
    Resources resources{root};
};

TEST_F(AnimationFilesTest, ControllerAndClipsLoadAndPlay) {
    animator.controller = AssetRef<AnimatorController>(resources.Load<AnimatorController>("Anim/Hero"), "Anim/Hero");
    ASSERT_TRUE(animator.controller);
    EXPECT_TRUE(animator.controller->FindProblems().empty());
    // Lets the animator enter its default state, the one the Wave transition leaves from.
    world.RunFrame();
    EXPECT_TRUE(animator.IsInState("idle"));
    animator.SetTrigger("Wave");
    RunFor(0.25f);
    EXPECT_TRUE(animator.IsInState("wave"));
    // A quarter second at slope 4 gives x = 1. One frame moves x by about 0.067, so the tolerance
    // forgives a frame either way.
    EXPECT_NEAR(X(), 1.0f, 0.1f);
    // Now 0.75 s after the trigger, beyond the 0.5 s wave, so its end event and the transition
    // back to idle are both due.
    RunFor(0.5f);
    EXPECT_EQ(events.received["Over"], 1);
    EXPECT_TRUE(animator.IsInState("idle"));
}

TEST_F(AnimationFilesTest, AnimatorAuthoredInAPrefab) {
    std::filesystem::create_directories(root / "prefabs");
    Write("prefabs/Hero.json", R"({"format": 1, "prefab": {"id": 1, "name": "Hero", "components": [
        {"type": "Animator", "controller": "Anim/Hero", "speed": 2}, {"type": "EventCounter"}]}})");
    auto prefab = resources.Load<Prefab>("prefabs/Hero");
    ASSERT_TRUE(prefab);
    SceneObject& hero = world.Instantiate(prefab->Root());
    Animator& copy = Must(hero.Get<Animator>());
    EXPECT_EQ(copy.speed, 2.0f);
    world.RunFrame();
    copy.SetTrigger("Wave");
    RunFor(0.3f);  // the half-second wave at double speed
    // The 0.3 s run covers 0.6 s of clip time, beyond the end at 0.5; at speed 1 the wave would
    // still be playing and its event not yet sent.
    EXPECT_EQ(Must(hero.Get<EventCounter>()).received["Over"], 1);
    EXPECT_TRUE(copy.IsInState("idle"));
}

TEST_F(AnimationFilesTest, MistakesInClipsAreRefusedAtTheirPlace) {
    struct Case {
        const char* body;
        const char* path;
        const char* message;
    };
    // Each body has one mistake, and the path must point at it by index. In the key times 1 then 0
    // the second key is blamed, hence keys/1.
    const Case cases[] = {
        {R"("tracks": [{"property": "position.w"}])", "/tracks/0/property", "no animated property \"position.w\""},
        {R"("events": [{"time": 1}])", "/events/0/method", "needs a method"},
        {R"("events": [{"time": -1, "method": "Hit"}])", "/events/0/time", "negative"},
        {R"("tracks": [{"property": "scale.x", "curve": {"keys": [{"time": 1}, {"time": 0}]}}])",
         "/tracks/0/curve/keys/1", "ascending"},
        {R"("loop": "yes")", "/loop", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A new name for each case keeps it from being answered by an earlier case's file.
        const std::string name = "Anim/Bad" + std::to_string(n++);
        Write(name + ".json", std::string(R"({"format": 1, "type": "AnimationClip", )") + c.body + "}");
        const auto issues = IssuesOf(name);
        ASSERT_EQ(issues.size(), 1u);
        EXPECT_EQ(issues[0].path, c.path);
        EXPECT_THAT(issues[0].message, HasSubstr(c.message));
        EXPECT_THAT(issues[0].file, HasSubstr(name + ".json"));
    }
}

TEST_F(AnimationFilesTest, ControllerNamingAMissingClipIsRefused) {
    Write("Anim/Lost.json", R"({"format": 1, "type": "AnimatorController", "states": [{"name": "a", "clip": "Anim/Nope"}]})");
    const auto issues = IssuesOf("Anim/Lost");
    ASSERT_EQ(issues.size(), 1u);
    // The blame falls on the field in the controller that names the clip, since there is no clip
    // file to point into.
    EXPECT_EQ(issues[0].path, "/states/0/clip");
}

} // namespace
} // namespace platform::testing

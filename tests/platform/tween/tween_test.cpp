/*
 * Steps a world frame by frame and checks the tweened value, the handle's state and the number of
 * completions after a chosen span. The fixture reaches its alpha through a getter and a setter,
 * and names an object as the tween's target so that tweens can be killed or stopped through it.
 * Times are picked so that the expected value follows from the ease and the elapsed share of the
 * duration; values in mid-flight get a tolerance, while finished ones are mostly compared exactly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/capture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

// A fresh headless world (every frame 1/60 s) with one object whose "alpha" the tweens drive.
class TweenTest : public ::testing::Test {
protected:
    // The last argument ties the tween to the object; that tie is what KillTweensOf searches by.
    // The start value is not passed in but read through the getter.
    TweenHandle Fade(float to, float duration) {
        return FadeTo([this] { return alpha; }, [this](float a) { alpha = a; }, to, duration, &object);
    }
    TweenHandle FadeFrom(float from, float to, float duration) {
        return FadeFromTo([this] { return alpha; }, [this](float a) { alpha = a; }, from, to, duration, &object);
    }
    // Frames for a span of seconds, rounded to the nearest frame.
    void RunFor(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // The order of these members matters: the scene comes from the world and the object from the
    // scene, and members are initialised in the order they are declared.
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    SceneObject& object = scene.CreateObject("Target");
    float alpha = 0.0f;
    int completed = 0;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    Fade(1.0f, 1.0f).OnComplete([this] { ++completed; });
    RunFor(0.5f);
    // OutQuad at half-way is 1 - 0.5² = 0.75; a linear ease would give 0.5.
    EXPECT_NEAR(alpha, 0.75f, 1e-3f);
    // This brings the total to 1.1 s, past the 1 s duration, so the last step must land on the end
    // value and not beyond it.
    RunFor(0.6f);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillNeverRunsTheCompletion) {
    // The delay lasts until 0.25 s and the motion until 0.5 s, so 0.0 kills before any frame, 0.1
    // during the delay and 0.4 during the motion.
    for (float killAfter : {0.0f, 0.1f, 0.4f}) {  // while delayed, moving, at once
        completed = 0;
        alpha = 0.0f;
        TweenHandle tween = Fade(1.0f, 0.25f).SetDelay(0.25f).OnComplete([this] { ++completed; });
        RunFor(killAfter);
        EXPECT_TRUE(tween.IsActive()) << killAfter;
        tween.Kill();
        const float where = alpha;
        EXPECT_FALSE(tween.IsActive());
        // Longer than whatever was left of the tween, so a survivor would have moved alpha and
        // completed by now.
        RunFor(1.0f);
        EXPECT_EQ(completed, 0) << killAfter;
        EXPECT_EQ(alpha, where) << "a killed tween stays where it was";
        tween.Kill();  // a second kill is harmless
    }
}

TEST_F(TweenTest, DelayedTweenCountsAsActive) {
    TweenHandle tween = Fade(1.0f, 0.25f).SetDelay(0.5f);
    RunFor(0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsDelayed());
    EXPECT_EQ(alpha, 0.0f);
    // The total is now 0.75 s, past the delay but right at the tween's end, so only the delay
    // state is checked.
    RunFor(0.5f);
    EXPECT_FALSE(tween.IsDelayed());
}

TEST_F(TweenTest, DelayThenDurationFinishesOnTime) {
    alpha = 0.7f;
    FadeFrom(0.0f, 1.0f, 0.25f).SetDelay(0.25f).SetEase(Ease::OutCubic).OnComplete([this] { ++completed; });
    // Delay and duration add up to 0.5 s, or 30 frames. Checking after 29 and after 31 leaves one
    // frame on each side for rounding in the summed time.
    world.RunFrames(29);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(alpha, 1.0f);
    world.RunFrames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(alpha, 1.0f);
}

TEST_F(TweenTest, StartValueCapture) {
    // The two-value form sets its start at once, before the delay.
    alpha = 0.7f;
    FadeFrom(0.0f, 1.0f, 1.0f).SetDelay(1.0f);
    EXPECT_EQ(alpha, 0.0f);
    // Without this the first fade would still be writing alpha during the second half of the test.
    TweenManager::Current().KillAll();

    // The one-value form reads its start when the delay ends.
    alpha = 0.0f;
    Fade(1.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    RunFor(0.25f);
    alpha = 0.5f;  // changed while it waits
    // The first part uses up the rest of the delay and the second is half the duration: 0.5 + 0.5
    // * 0.5 = 0.75. Had the start been read at creation, linear motion from 0 would give 0.5.
    RunFor(0.25f + 0.5f);
    EXPECT_NEAR(alpha, 0.75f, 2e-2f) << "half-way from 0.5 to 1";
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopMode mode;
        float at;
        float expected;
    };
    // Linear 0 -> 1 in 0.5 s, twice.
    for (const Case& c : {Case{LoopMode::Restart, 0.6f, 0.2f}, Case{LoopMode::Yoyo, 0.6f, 0.8f},
                          Case{LoopMode::Restart, 2.0f, 1.0f}, Case{LoopMode::Yoyo, 2.0f, 0.0f}}) {
        // At 0.6 s the second pass is 0.1 s old, a fifth of its length: Restart shows 0.2 and
        // Yoyo, running backwards, 0.8. At 2 s both passes are over, leaving Restart at 1 and Yoyo
        // back at 0.
        alpha = 0.0f;
        completed = 0;
        FadeFrom(0.0f, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.mode).OnComplete([this] { ++completed; });
        RunFor(c.at);
        EXPECT_NEAR(alpha, c.expected, 1e-3f) << static_cast<int>(c.mode) << " at " << c.at;
        // Completion comes once after both passes, at 1 s, not once per pass.
        EXPECT_EQ(completed, c.at >= 1.0f ? 1 : 0);
        TweenManager::Current().KillAll();
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    // A loop count of -1 means no last pass; the 3 s below would cover thirty passes of 0.1 s.
    TweenHandle tween = FadeFrom(0.0f, 1.0f, 0.1f).SetLoops(-1, LoopMode::Yoyo).OnComplete([this] { ++completed; });
    RunFor(3.0f);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CompletionMayStartANewTweenOnTheSameTarget) {
    Fade(1.0f, 0.1f).OnComplete([this] {
        ++completed;
        // This kill runs from inside the finishing tween's own completion; it must neither run
        // that completion again nor stop the tween started right after it.
        KillTweensOf(object);
        Fade(0.0f, 0.1f).OnComplete([this] { completed += 10; });
    });
    RunFor(0.5f);
    // One from the first completion and ten from the second. A result of 1 would mean the new
    // tween never finished.
    EXPECT_EQ(completed, 11);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(TweenTest, KillTweensOfAnObjectTakesItsTransformsToo) {
    SceneObject& other = scene.CreateObject("Other");
    TweenHandle move = MoveTo(object.GetTransform(), {1, 0, 0}, 1.0f).OnComplete([this] { ++completed; });
    TweenHandle fade = Fade(1.0f, 1.0f);
    TweenHandle keep = ScaleTo(other.GetTransform(), {2, 2, 2}, 1.0f);
    // The move is tied to the object's transform and the fade to the object itself; both count,
    // while the other object's scale tween is left alone.
    EXPECT_EQ(KillTweensOf(object), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(keep.IsActive());
    RunFor(1.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other.GetTransform().LocalScale(), Vector3(2, 2, 2));

    // By the transform alone, and through handles.
    MoveTo(object.GetTransform(), {1, 0, 0}, 1.0f);
    EXPECT_EQ(KillTweensOf(object.GetTransform()), 1);
    ScaleTo(other.GetTransform(), {3, 3, 3}, 1.0f);
    EXPECT_EQ(KillTweensOf(Handle<SceneObject>(&other)), 1);
    // An empty handle matches nothing, so tweens without a target are not swept up by it.
    EXPECT_EQ(KillTweensOf(Handle<SceneObject>()), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    int sets = 0;
    SceneObject& doomed = scene.CreateObject("Doomed");
    // The setter only counts its calls, so a single write after the object is gone would show.
    FadeTo([] { return 0.0f; }, [&sets](float) { ++sets; }, 1.0f, 1.0f, &doomed).OnComplete([this] { ++completed; });
    TweenHandle move = MoveTo(doomed.GetTransform(), {5, 0, 0}, 1.0f);
    RunFor(0.1f);
    const int before = sets;
    doomed.Destroy();
    // The handle goes inactive with the destruction itself, before another frame runs.
    EXPECT_FALSE(move.IsActive());
    RunFor(2.0f);
    EXPECT_EQ(sets, before);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    float unscaled = 0.0f;
    FadeFrom(0.0f, 1.0f, 0.5f).SetEase(Ease::Linear);
    // No target is given here, and this tween follows real time while the fade above follows the
    // world's time scale.
    TweenTo<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUnscaled().SetEase(Ease::Linear);
    world.GetTime().SetTimeScale(0.0f);
    RunFor(0.25f);
    EXPECT_EQ(alpha, 0.0f) << "a time scale of 0 holds scaled tweens";
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    world.GetTime().SetTimeScale(0.5f);
    // Half a second at scale 0.5 is 0.25 s of scaled time, half of the fade's duration.
    RunFor(0.5f);
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
}

TEST_F(TweenTest, ExceptionsAreLoggedAndOtherTweensGoOn) {
    console::LogCapture log;
    float other = 0.0f;
    Fade(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("complete failed"); });
    TweenTo<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f, 0.1f);
    // Made after the two failing tweens, so it only finishes if their exceptions do not cut the
    // update short.
    TweenTo<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f).OnComplete([this] { ++completed; });
    RunFor(0.5f);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(completed, 1);
    const auto errors = log.Messages(LogKind::Exception);
    // One message comes from the completion and one from the setter. The setter's tween spans
    // several frames, so more would appear if it kept running.
    ASSERT_EQ(errors.size(), 2u) << "the throwing setter stops its tween after one report";
}

TEST_F(TweenTest, TransformTweensInWorldAndLocalSpace) {
    SceneObject& child = object.CreateChild("Child");
    object.GetTransform().SetPosition({10, 0, 0});
    Transform& t = child.GetTransform();

    MoveTo(t, {12, 0, 0}, 0.2f);
    RunFor(0.5f);
    // The target is in world space by default: with the parent at x 10, world 12 is local 2.
    EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-5f);

    MoveFromTo(t, {0, 1, 0}, {0, 3, 0}, 0.2f, Space::Local);
    EXPECT_NEAR(t.LocalPosition().y, 1.0f, 1e-5f) << "set at once";
    RunFor(0.5f);
    EXPECT_NEAR(t.Position().y, 3.0f, 1e-5f);

    // One axis: the others keep the values they had when the tween was made.
    MoveAxisTo(t, Axis::X, 20.0f, 0.2f);
    // Made after the tween, this change of y is overwritten, because the tween writes back the y
    // of 3 it captured.
    t.SetLocalPosition({0, 7, 0});
    RunFor(0.5f);
    EXPECT_NEAR(t.Position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(t.Position().y, 3.0f, 1e-4f);

    const Quaternion turned = Quaternion::FromEuler(0, 90, 0);
    RotateTo(t, turned, 0.2f, Space::Local);
    RunFor(0.1f);
    // At half time the default ease has covered three quarters of the turn, so a clear angle must
    // remain; a rotation that jumped to its end would fail here.
    EXPECT_GT(Angle(t.LocalRotation(), turned), 1.0f);
    RunFor(0.2f);
    EXPECT_LT(Angle(t.LocalRotation(), turned), 1e-2f);
}

} // namespace
} // namespace platform

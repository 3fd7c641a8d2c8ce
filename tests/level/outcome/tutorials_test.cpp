// The tutorials of the first levels: shown only up to level 5, content after a short delay,
// finished by the shooting events they wait for; and the image that goes at a transition.
#include <gtest/gtest.h>

#include "level/locations/locations_fixture.h"
#include "level/shooting/shoot_controller.h"
#include "level/tutorials/delay_image_activate.h"
#include "level/tutorials/tutorial_step.h"
#include "platform/ui/sprite.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/game_types.h"

namespace {

using namespace Corvane;
using level_test::LocationsLevel;

// Runs each kind of tutorial step against a real shoot controller and checks when its content
// appears and what ends it. The parameterized test takes a step through its delay, an event raised
// too early, a foreign event and the awaited one. The other tests cover the level limit, the end
// of a level and an image that goes at a transition. The saved progress has to be written before
// the step is added and the frames run, as it decides whether the step shows at all.
enum class Kind { Plain, ClickShoot, Swing, WaitSide };

// Which step to build, how many seconds its content stays hidden, and which shoot controller event
// ends it. The event is a pointer to member because the controller does not exist yet when the
// cases are listed.
struct StepCase {
    const char* name;
    Kind kind;
    double delay;
    platform::Event<> ShootController::*finishing;  // null: nothing finishes it
};

// The TEST_F tests below share this fixture but must not call GetParam, which is valid only inside
// a TEST_P.
class TutorialTest : public LocationsLevel, public ::testing::WithParamInterface<StepCase> {
protected:
    TutorialTest() {
        RegisterGameTypes();
        shoot = &Make("ShootController", root).Add<ShootController>();
    }

    // Changes only the displayed number, which is the one the tutorial limit goes by: 5 still
    // shows, 6 hides.
    void SaveLevel(int aDisplayed) {
        SaveBox box = SaveBoxLoader::Load();
        box.displayLevelIndex = aDisplayed;
        SaveBoxLoader::Write(box);
    }

    // The tutorial with its content and, for a chained one, the next step (hidden).
    TutorialStep& AddStep(Kind aKind) {
        platform::SceneObject& object = Make("Tutorial", root);
        content = &Make("Hand", &object);
        next = &Make("Next", root);
        next->SetActive(false);
        root->Add<ManagerControllers>();
        // The plain tutorial has no follow-up to switch on, so it is returned without going
        // through Chain.
        switch (aKind) {
            case Kind::Plain: return object.Add<Tutorial>();
            case Kind::ClickShoot: return Chain(object.Add<TutorialClickShoot>());
            case Kind::Swing: return Chain(object.Add<TutorialPatapultSwing>());
            case Kind::WaitSide: return Chain(object.Add<TutorialWaitCamMove>());
        }
        throw std::logic_error("kind");
    }
    TutorialStep& Chain(ChainedTutorialStep& aStep) {
        aStep.ActiveOnEnd = {next, nullptr};  // an entry left unset is skipped
        return aStep;
    }

    ShootController* shoot = nullptr;
    platform::SceneObject* content = nullptr;
    platform::SceneObject* next = nullptr;
};

TEST_P(TutorialTest, ShowsItsContentAfterTheDelayAndEndsOnTheAwaitedEvent) {
    const StepCase& c = GetParam();
    SaveLevel(5);
    TutorialStep& step = AddStep(c.kind);
    // A handle turns false once its object is destroyed. The chained steps destroy theirs, so a
    // plain reference could not be checked afterwards.
    platform::Handle<platform::SceneObject> object = &step.Object();
    Frames(1);
    EXPECT_FALSE(content->ActiveSelf());
    // The two waits bracket the delay: for ClickShoot, with 0.2 s, the content is still hidden
    // after 0.15 s and on after 0.25 s, give or take the first frame.
    Seconds(c.delay - 0.05);
    EXPECT_FALSE(content->ActiveSelf());
    if (c.finishing) (shoot->*c.finishing).Raise();  // too early: it does not count
    Seconds(0.1);
    EXPECT_TRUE(content->ActiveSelf());
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->ActiveSelf());

    shoot->EventShoot.Raise();
    // True for Swing and WaitSide, for which a shot is a foreign event. The other two kinds are
    // ended by the shot just raised.
    if (c.kind != Kind::Plain && c.finishing != &ShootController::EventShoot) {
        Frames(1);
        EXPECT_TRUE(object) << "only its own event finishes it";
    }
    // For the kinds ended by a shot this is a second raise on a finished step, and it must change
    // nothing.
    if (c.finishing) (shoot->*c.finishing).Raise();
    Frames(1);
    if (!c.finishing) {
        EXPECT_TRUE(object && object->ActiveSelf()) << "nothing raises the side moves";
        EXPECT_FALSE(next->ActiveSelf());
    } else if (c.kind == Kind::Plain) {
        ASSERT_TRUE(object);
        // The plain tutorial only hides, so its object still exists, unlike that of a chained
        // step.
        EXPECT_FALSE(object->ActiveSelf());
    } else {
        EXPECT_FALSE(object) << "a chained step goes away";
        EXPECT_TRUE(next->ActiveSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialTest,
                         ::testing::Values(StepCase{"Tutorial", Kind::Plain, 1.0, &ShootController::EventShoot},
                                           StepCase{"ClickShoot", Kind::ClickShoot, 0.2, &ShootController::EventShoot},
                                           StepCase{"Swing", Kind::Swing, 0.5, &ShootController::EventStartSwing},
                                           StepCase{"WaitSide", Kind::WaitSide, 0.7, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, PastLevelFiveEveryTutorialHidesAtOnce) {
    SaveLevel(6);
    TutorialStep& step = AddStep(Kind::ClickShoot);
    Frames(1);
    EXPECT_FALSE(step.Object().ActiveSelf());
    Seconds(1.0);
    // Raised well after the 0.2 s delay, when a step that was still listening would end and switch
    // on the next one.
    shoot->EventShoot.Raise();
    Frames(1);
    EXPECT_FALSE(next->ActiveSelf());
}

TEST_F(TutorialTest, ATutorialGoesWhenTheLevelEnds) {
    // No shooting event ends this kind, so only the fail can be what hides it.
    TutorialStep& step = AddStep(Kind::WaitSide);
    Seconds(1.0);
    ASSERT_TRUE(content->ActiveSelf());
    fail->Activate();
    Frames(1);
    EXPECT_FALSE(step.Object().ActiveSelf()) << "not over the game-over screen";
}

TEST_F(TutorialTest, TheDelayedImageComesOnAndGoesAtATransition) {
    platform::SceneObject& object = Make("Image", root);
    auto& image = object.Add<platform::Sprite>();
    image.SetEnabled(false);
    // The delay works on the sprite's enabled flag, with the object itself active throughout. At
    // 0.45 s the image is still off and at 0.55 s it is on.
    object.Add<DelayImageActivate>().DelayActivate = 0.5f;
    Seconds(0.45);
    EXPECT_FALSE(image.Enabled());
    Seconds(0.1);
    EXPECT_TRUE(image.Enabled());
    TransitionController::EventStartTransition().Raise();
    EXPECT_FALSE(image.Enabled());

    // Destroyed, it leaves nothing behind on the transition's event.
    platform::SceneObject& other = Make("Other", root);
    other.Add<platform::Sprite>();
    other.Add<DelayImageActivate>();
    // Gives the new component a frame to start before it is destroyed; the frame after Destroy
    // lets the removal finish.
    Frames(1);
    other.Destroy();
    Frames(1);
    TransitionController::EventStartTransition().Raise();
    // Empty also covers the first image: its object is still in the scene, yet its listener must
    // be gone after the transition.
    EXPECT_TRUE(TransitionController::EventStartTransition().Empty());
}

} // namespace

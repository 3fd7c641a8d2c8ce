// The tutorials of the first levels: shown only up to level 5, content after a short delay,
// finished by the shooting events they wait for; and the image that goes at a transition.
#include <gtest/gtest.h>

#include "level/locations/locations_fixture.h"
#include "level/cores/cores_generator.h"
#include "level/shooting/shoot_controller.h"
#include "mechanics/paths/draw_way_controller.h"
#include "platform/anim/animator.h"
#include "level/tutorials/core_kind_hint.h"
#include "level/tutorials/delay_image_activate.h"
#include "level/tutorials/fan_tutorial.h"
#include "level/tutorials/hint.h"
#include "level/tutorials/tutorial_step.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/scene/type_registry.h"
#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/transition/transition_controller.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace {

using namespace Corvane;
using level_test::LocationsLevel;

// Plain is a step on its own that only hides when it ends. The other three are chained steps: they
// switch on the next step and their object is destroyed.
enum class Kind { Plain, ClickShoot, Swing, WaitSide };

struct StepCase {
    const char* name;
    Kind kind;
    double delay;
    // A pointer to member, so that a case can name an event of a ShootController that does not
    // exist until the fixture makes it.
    platform::Event<> ShootController::*finishing;  // null: nothing finishes it
};

// Shared by parameterised and plain tests. A TEST_F on this class has no parameter, so it must not
// call GetParam().
class TutorialTest : public LocationsLevel, public ::testing::WithParamInterface<StepCase> {
protected:
    TutorialTest() {
        RegisterGameTypes();
        shoot = &Make("ShootController", root).Add<ShootController>();
    }

    // Reads the save, changes one field and writes it back, so the other saved values stay as they
    // were. Tests that need a certain level call it before they build the step.
    void SaveLevel(int aDisplayed) {
        SaveBox box = SaveBoxLoader::Load();
        box.displayLevelIndex = aDisplayed;
        SaveBoxLoader::Write(box);
    }

    // The tutorial with its content and, for a chained one, the next step (hidden).
    TutorialStep& AddStep(Kind aKind) {
        platform::SceneObject& object = Make("Tutorial", root);
        content = &Make("Hand", &object);
        // A sibling of the tutorial, not a child: a chained step's object is destroyed at its end
        // and would take its children with it.
        next = &Make("Next", root);
        next->SetActive(false);
        root->Add<ManagerControllers>();
        switch (aKind) {
            case Kind::Plain: return object.Add<Tutorial>();
            case Kind::ClickShoot: return Chain(object.Add<TutorialClickShoot>());
            case Kind::Swing: return Chain(object.Add<TutorialPatapultSwing>());
            case Kind::WaitSide: return Chain(object.Add<TutorialWaitCamMove>());
        }
        throw std::logic_error("kind");
    }
    // Returns the common base, so each branch of the switch above can hand back its step the same
    // way.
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
    // Level 5 is the last one with these tutorials; the test for level 6 covers the other side of
    // the limit.
    SaveLevel(5);
    TutorialStep& step = AddStep(c.kind);
    // A handle instead of the reference, because a chained step is destroyed during the test. The
    // handle then tests false, while step would refer to a dead object.
    platform::Handle<platform::SceneObject> object = &step.Object();
    Frames(1);
    EXPECT_FALSE(content->ActiveSelf());
    // The checks stand close on both sides of the delay: for 0.2 s the content must be hidden at
    // about 0.15 s and shown at about 0.25 s.
    Seconds(c.delay - 0.05);
    EXPECT_FALSE(content->ActiveSelf());
    // If this early event counted, the object would already be gone or hidden at the checks that
    // follow the delay.
    if (c.finishing) (shoot->*c.finishing).Raise();  // too early: it does not count
    Seconds(0.1);
    EXPECT_TRUE(content->ActiveSelf());
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->ActiveSelf());

    // For the swing and side-move steps this is a foreign event, which they must survive. For the
    // other two it is already the one that ends them.
    shoot->EventShoot.Raise();
    if (c.kind != Kind::Plain && c.finishing != &ShootController::EventShoot) {
        Frames(1);
        EXPECT_TRUE(object) << "only its own event finishes it";
    }
    // For the steps that end on EventShoot this is a second raise before a frame has run, so being
    // told to end twice must do no harm.
    if (c.finishing) (shoot->*c.finishing).Raise();
    Frames(1);
    if (!c.finishing) {
        EXPECT_TRUE(object && object->ActiveSelf()) << "nothing raises the side moves";
        EXPECT_FALSE(next->ActiveSelf());
    } else if (c.kind == Kind::Plain) {
        // A plain step hides but keeps its object, so the handle is still good.
        ASSERT_TRUE(object);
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
    // Well past the step's 0.2 s delay. A step hidden by the level limit must neither show later
    // nor hand over to the next one when its event comes.
    Seconds(1.0);
    shoot->EventShoot.Raise();
    Frames(1);
    EXPECT_FALSE(next->ActiveSelf());
}

// The least an object needs to play a fan here: it can be switched on and off, which is what the
// step watches.
class Switchable : public ActiveObject {};

// The first bubble level comes after level 5; a fan switched on before the prompt shows does
// not count, one of its fans switched on after it does.
TEST_F(TutorialTest, TheFanStepShowsPastLevelFiveAndGoesWhenOneOfItsFansRuns) {
    // The type registry is global to the process, so the static makes sure the type is added once
    // even when the test is repeated in one run.
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<Switchable>("TutorialTestSwitchable");
        return true;
    }();
    (void)registered;
    SaveLevel(7);
    platform::SceneObject& object = Make("FanTutorial", root);
    content = &Make("Hand", &object);
    auto& other = Make("OtherFan", root).Add<Switchable>();
    auto& taught = Make("Fan", root).Add<Switchable>();
    auto& step = object.Add<TutorialSwitchFan>();
    // Only taught is on the list; other is left out on purpose, and the null entry must be passed
    // over.
    step.Fans = {&taught, nullptr};
    root->Add<ManagerControllers>();
    Frames(1);
    taught.Activate();  // before the prompt
    Seconds(0.7);
    EXPECT_FALSE(content->ActiveSelf());
    // Switched off again before the prompt appears, so that the later Activate() is a fresh start
    // that the step can notice.
    taught.Deactivate();
    Seconds(0.2);
    // The prompt comes somewhere between the two waits: it is still hidden after 0.7 s and up
    // after a further 0.2 s.
    ASSERT_TRUE(step.IsShown());
    EXPECT_TRUE(content->ActiveSelf());
    other.Activate();  // not one it waits for
    Frames(2);
    EXPECT_TRUE(object.ActiveSelf());
    taught.Activate();
    Frames(1);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(TutorialTest, ATutorialGoesWhenTheLevelEnds) {
    // None of the events in these tests finishes the side-move step, so when it disappears the
    // fail must be the cause. One second is past its 0.7 s delay.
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
    // The sprite starts disabled, so it is the component that switches it on: still off at 0.45 s,
    // on at 0.55 s with a delay of 0.5 s. The transition then switches it off within Raise(), with
    // no frame in between.
    image.SetEnabled(false);
    object.Add<DelayImageActivate>().DelayActivate = 0.5f;
    Seconds(0.45);
    EXPECT_FALSE(image.Enabled());
    Seconds(0.1);
    EXPECT_TRUE(image.Enabled());
    TransitionController::EventStartTransition().Raise();
    EXPECT_FALSE(image.Enabled());

    // Destroyed, it leaves nothing behind on the transition's event.
    platform::SceneObject& other = Make("Other", root);
    // The transition's event is static and outlives the objects of a level, so a listener left on
    // it would be called for a destroyed object. Empty() at the end also needs the first image to
    // have let go of the event, although its object still stands.
    other.Add<platform::Sprite>();
    other.Add<DelayImageActivate>();
    Frames(1);
    other.Destroy();
    Frames(1);
    TransitionController::EventStartTransition().Raise();
    EXPECT_TRUE(TransitionController::EventStartTransition().Empty());
}

TEST_F(TutorialTest, TheFirstLevelsTutorialSaysWhatTheWhiteLineIs) {
    platform::Resources resources{test_support::ShippedAssets()};
    auto tutorial = resources.Load<platform::Prefab>("prefabs/tutorials/CatapultTutorial");
    platform::SceneObject* tap = tutorial->Root().FindChild("TapToShoot");
    ASSERT_NE(tap, nullptr);
    std::string said;
    // Joins the texts of the labels so that a phrase may be in any of them, and so that a failure
    // prints all that was said. The line break keeps words of two labels from running together
    // into a match.
    for (auto* label : tap->FindAllInChildren<platform::Label>(true)) said += label->Text() + "\n";
    EXPECT_NE(said.find("white line"), std::string::npos) << said;
    EXPECT_NE(said.find("Tap when"), std::string::npos) << said;
}

// The caption for a kind of core comes the first time a level hands that kind out, and never
// again once it has been on the screen.
struct HintCase {
    const char* name;
    // The prefab's name without its folder; it serves to load the core, as the key in Hints and as
    // the name remembered as shown.
    const char* core;
    bool shownBefore;
    bool shows;
};

// A level whose generator hands out a single kind of core, with a caption object that knows texts
// for two kinds.
class CoreHintTest : public LocationsLevel {
protected:
    CoreHintTest() { RegisterGameTypes(); }

    CoreKindHint& Level(const char* core) {
        CoreItem item;
        const std::string path = std::string("prefabs/cores/") + core;
        item.corePrefab = {resources.Load<platform::Prefab>(path), path};
        Make("CoresGenerator", root).Add<CoresGenerator>().ListCores = {item};
        platform::SceneObject& object = Make("CoreHint", root);
        hintContent = &Make("Content", &object);
        Make("Text", hintContent).Add<platform::Label>();
        auto& hint = object.Add<CoreKindHint>();
        // CoreBomb has no entry, so a level that hands it out shows no caption and remembers
        // nothing.
        hint.Hints = {{"CoreMetall", "metal"}, {"CoreFire", "fire"}};
        root->Add<ManagerControllers>();
        return hint;
    }

    platform::Resources resources{test_support::ShippedAssets()};
    platform::SceneObject* hintContent = nullptr;
};

class CoreHintCases : public CoreHintTest, public ::testing::WithParamInterface<HintCase> {};


TEST_P(CoreHintCases, ShowsOnceAfterTheLobbyAndIsRemembered) {
    const HintCase& c = GetParam();
    // The shown kinds are stored as one string with a comma after each name, here "CoreMetall,".
    // It has to be in place before the hint is built.
    if (c.shownBefore) platform::storage::Prefs().SetString(CoreKindHint::kShownKey, std::string(c.core) + ",");
    CoreKindHint& hint = Level(c.core);
    Seconds(hint.ShowDelay - 0.1);
    EXPECT_FALSE(hintContent->ActiveSelf()) << "not under the lobby";
    Seconds(0.2);
    EXPECT_EQ(hintContent->ActiveSelf(), c.shows);
    if (c.shows) {
        EXPECT_EQ(hintContent->FindInChildren<platform::Label>()->Text(), "metal");
    }
    // Remembered for a new kind because it was just shown, and for a kind met before because of
    // the stored value; CoreBomb is neither, so WasShown() must be false.
    EXPECT_EQ(CoreKindHint::WasShown(c.core), c.shows || c.shownBefore);
    // The caption has been up for about 0.1 s by now, so a full ShowTime more ends about 0.1 s
    // after it is due to go.
    Seconds(hint.ShowTime);
    EXPECT_FALSE(hintContent->ActiveSelf()) << "it goes by itself";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoreHintCases,
                         ::testing::Values(HintCase{"NewKind", "CoreMetall", false, true},
                                           HintCase{"MetBefore", "CoreMetall", true, false},
                                           HintCase{"PlainCore", "CoreBomb", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreHintTest, GoesAtOnceWhenTheLevelEndsOrATransitionBegins) {
    CoreKindHint& hint = Level("CoreMetall");
    Seconds(hint.ShowDelay + 0.1);
    ASSERT_TRUE(hint.IsShowing());
    fail->Activate();
    Frames(1);
    EXPECT_FALSE(hint.IsShowing());

    // The first hint has just marked the metal core as shown. Without clearing that, the second
    // would stay hidden for this reason and the transition would not be tested.
    platform::storage::Prefs().DeleteKey(CoreKindHint::kShownKey);
    platform::SceneObject& other = Make("Other", root);
    platform::SceneObject& content = Make("Content", &other);
    auto& second = other.Add<CoreKindHint>();
    second.Hints = hint.Hints;
    // Gives the new hint a frame to start before the event is raised.
    Frames(1);
    TransitionController::EventStartTransition().Raise();
    Seconds(second.ShowDelay + 0.1);
    EXPECT_FALSE(content.ActiveSelf()) << "a transition began before it came";
}

// The drawing hint of the first path levels: still until its location is entered, then the
// hand moves and the text follows a second later, until the player starts a path.
struct DrawHintCase {
    const char* name;
    // The saved display index: 0 and 2 still show the hint, 3 no longer does, so it belongs to the
    // first three values.
    int displayed;
    bool shows;
};

// AddHint() writes the level into the save and makes the path controller before the hint comes to
// life. The hint it returns is running but its location has not been entered; tests do that with
// Activate().
class DrawHintTest : public LocationsLevel {
protected:
    DrawHintTest() { RegisterGameTypes(); }

    Hint& AddHint(int aDisplayed) {
        SaveBox box = SaveBoxLoader::Load();
        box.displayLevelIndex = aDisplayed;
        SaveBoxLoader::Write(box);
        path = &Make("PathDrawing", root).Add<DrawWayController>();
        platform::SceneObject& object = Make("Hint", root);
        object.SetActive(false);  // its fields set before it comes to life, as a level loads it
        animator = &Make("Finger", &object).Add<platform::Animator>();
        text = &Make("Text", &object);
        Hint& hint = object.Add<Hint>();
        hint.Animator = animator;
        hint.Text = text;
        object.SetActive(true);
        root->Add<ManagerControllers>();
        Frames(1);
        return hint;
    }

    DrawWayController* path = nullptr;
    platform::Animator* animator = nullptr;
    platform::SceneObject* text = nullptr;
};

class DrawHintCases : public DrawHintTest, public ::testing::WithParamInterface<DrawHintCase> {};

TEST_P(DrawHintCases, WaitsForItsLocationThenShowsUntilDrawingStarts) {
    const DrawHintCase& c = GetParam();
    Hint& hint = AddHint(c.displayed);
    // Twice the one second the text takes, so a hint that had started counting too early would
    // show its text here.
    Seconds(2.0);
    EXPECT_EQ(animator->speed, 0.0f) << "its location was not entered yet";
    EXPECT_FALSE(text->ActiveSelf());
    ASSERT_TRUE(hint.Object().ActiveSelf());

    hint.Activate();
    if (!c.shows) {
        // No frame runs after Activate(), so the hint must hide within the call.
        EXPECT_FALSE(hint.Object().ActiveSelf()) << "past the first levels it hides at once";
        return;
    }
    Frames(1);
    EXPECT_EQ(animator->speed, 1.0f);
    // Just under a second after the hand started; the 0.15 s below takes it to about 1.05 s, just
    // over.
    Seconds(0.9);
    EXPECT_FALSE(text->ActiveSelf()) << "the text comes a second after the hand";
    Seconds(0.15);
    EXPECT_TRUE(text->ActiveSelf());

    // The hint hides and leaves the event while the event is still being raised: both are checked
    // directly after the call.
    path->EventStartDraw.Raise();
    EXPECT_FALSE(hint.Object().ActiveSelf());
    EXPECT_TRUE(path->EventStartDraw.Empty()) << "it stops listening once gone";
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawHintCases,
                         ::testing::Values(DrawHintCase{"FirstLevel", 0, true}, DrawHintCase{"ThirdLevel", 2, true},
                                           DrawHintCase{"FourthLevel", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawHintTest, APathStartedBeforeTheTextIsDueLeavesNoTextBehind) {
    Hint& hint = AddHint(0);
    hint.Activate();
    // Half a second in, the text is still half a second away. The wait below runs to 1.5 s, past
    // the moment it was due. ActiveSelf() reads the text's own flag, so a hidden parent would not
    // cover up a late switch-on.
    Seconds(0.5);
    path->EventStartDraw.Raise();
    Seconds(1.0);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_FALSE(hint.Object().ActiveSelf());
}

} // namespace

/*
 * Checks how prefab files become live views, first through ObjectFactory::Create alone and then
 * through Menu, which creates screen controllers that own a view. Tests that need a prefab write
 * its JSON into the fixture's assets before creating anything, and the path passed to Create is
 * the file's path without ".json". Failures are expected to come back as a null view, with an
 * assertion in the log for a missing prefab.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/inject/kiv_inject.h"
#include "game/game_fixture.h"
#include "platform/log/capture.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "shell/game/menu.h"
#include "shell/game/object_factory.h"
#include "shell/game/screen_controller.h"

namespace {

using Corvane::ObjectFactory;
using platform::console::LogCapture;
using platform::LogKind;
using testing::Contains;
using testing::HasSubstr;

// Both screens below use this view type, and both get their view from "UI/TestView/TestView", so
// one prefab file serves them.
class TestView : public platform::Component {};

class TestScreen : public Corvane::ScreenController<TestScreen, TestView> {
public:
    void Show() override {}
    void Hide() override {}
};

// Flying items keep their view on screen.
class FlyingScreen : public Corvane::ScreenController<FlyingScreen, TestView> {
public:
    void Show() override {}
    void Hide() override {}

protected:
    // Returning false leaves the new view active; TestScreen keeps the base behaviour, which
    // deactivates it.
    bool HidesViewWhenCreated() const override { return false; }
};

class FactoryTest : public game_test::GameFixture {
protected:
    FactoryTest() {
        // The type registry is global while this constructor runs for each test, so a
        // function-local static limits the registration to once per process.
        static const bool registered = [] {
            platform::TypeRegistry::Global().AddComponentType<TestView>("TestView");
            return true;
        }();
        (void)registered;
        A::verbosity = Verbosity::Verbose;
        A::stripHtmlTags = true;
    }

    // Wraps a root object in the prefab envelope. aRoot must be a complete JSON object, as it is
    // pasted in unchanged.
    static std::string Prefab(const std::string& aRoot) { return R"({"format": 1, "prefab": )" + aRoot + "}"; }
};

TEST_F(FactoryTest, GivesTheOwnComponentOrTheFirstInActiveChildren) {
    struct Case {
        std::string name;
        std::string prefab;
        std::string foundOn;  // empty: nothing found
    };
    // In "own" both the root and its child have the component and the root must win; its name
    // carries the "(Clone)" suffix of the copy. In "child" the inactive object comes first, so a
    // search that ignored the active flag would return "Off" and fail.
    const Case cases[] = {
        {"own", Prefab(R"({"id": 1, "name": "View", "components": [{"type": "TestView"}],
                  "children": [{"id": 2, "name": "Inner", "components": [{"type": "TestView"}]}]})"),
         "View(Clone)"},
        {"child", Prefab(R"({"id": 1, "name": "View", "children": [
                  {"id": 2, "name": "Off", "active": false, "components": [{"type": "TestView"}]},
                  {"id": 3, "name": "On", "components": [{"type": "TestView"}]}]})"),
         "On"},
        {"only inactive", Prefab(R"({"id": 1, "name": "View", "children": [
                  {"id": 2, "name": "Off", "active": false, "components": [{"type": "TestView"}]}]})"),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets.Write("UI/" + c.name + ".json", c.prefab);
        TestView* view = ObjectFactory::Create<TestView>("UI/" + c.name, nullptr);
        // A null view is turned into an empty string, which lets one comparison cover found and
        // not found.
        EXPECT_EQ(view ? view->Object().Name() : "", c.foundOn);
    }
}

TEST_F(FactoryTest, UnderAParentTheCopyKeepsItsLocalPose) {
    assets.Write("UI/Posed.json", Prefab(R"({"id": 1, "name": "Posed", "position": [1, 2, 3],
                                            "components": [{"type": "TestView"}]})"));
    platform::SceneObject& parent = world.CreateObject("Root");
    // The offset tells the two poses apart: keeping the world position (1, 2, 3) under a parent at
    // x = 10 would give a local x of -9.
    parent.GetTransform().SetPosition({10, 0, 0});
    TestView* view = ObjectFactory::Create<TestView>("UI/Posed", &parent.GetTransform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Object().Parent(), &parent);
    EXPECT_EQ(view->GetTransform().LocalPosition(), platform::Vector3(1, 2, 3));
}

TEST_F(FactoryTest, AMissingPrefabIsAnAssertionNamingThePath) {
    LogCapture capture;
    EXPECT_EQ(ObjectFactory::Create<TestView>("UI/Nowhere/Nowhere", nullptr), nullptr);
    EXPECT_THAT(capture.Messages(LogKind::Assert), Contains(HasSubstr("UI/Nowhere/Nowhere")));
}

TEST_F(FactoryTest, ScreenControllerInjectsItselfAndOwnsItsHiddenView) {
    const std::string view = Prefab(R"({"id": 1, "name": "TestView", "components": [{"type": "TestView"}]})");
    assets.Write("UI/TestView/TestView.json", view);
    AddGame();
    Corvane::Menu menu;

    auto screen = menu.Create<TestScreen>();
    EXPECT_EQ(screen->UiRoot.get(), world.FindFirst<platform::UiRoot>()) << "the UI root the container holds";
    ASSERT_NE(screen->View(), nullptr);
    EXPECT_FALSE(screen->View()->Object().ActiveSelf());
    auto flying = menu.Create<FlyingScreen>();
    ASSERT_NE(flying->View(), nullptr);
    EXPECT_TRUE(flying->View()->Object().ActiveSelf());

    // Taken before the controller is destroyed, because afterwards View() is null and could not
    // show whether the view's object went too.
    platform::Handle<TestView> hidden = screen->View();
    menu.DestroyController<TestScreen>();
    EXPECT_EQ(screen->View(), nullptr);
    EXPECT_EQ(hidden.Get(), nullptr);  // the view's object is destroyed
    // Destroying one controller type must leave the other's view alone, even though both views
    // have the same type.
    EXPECT_NE(flying->View(), nullptr);
}

TEST_F(FactoryTest, ScreenControllerWithoutItsViewResourceHasNoView) {
    AddGame();
    Corvane::Menu menu;
    LogCapture capture;
    auto screen = menu.Create<TestScreen>();
    EXPECT_EQ(screen->View(), nullptr);
    EXPECT_THAT(capture.Messages(LogKind::Assert), Contains(HasSubstr("UI/TestView/TestView")));
    menu.DestroyController<TestScreen>();  // nothing to destroy
}

} // namespace

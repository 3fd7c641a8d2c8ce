// The build list, and scenes loaded and unloaded through it by the scene manager.
#include "platform/data/build_list.h"
#include "data_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The position in the list is the build index: Boot 0, Level_01 1, Level_02 2. The tests load by
// either name or index.
constexpr const char* kBuildList = R"({"format": 1, "scenes": [
    {"name": "Boot", "file": "scenes/Boot.json"},
    {"name": "Level_01", "file": "levels/Level_01.json"},
    {"name": "Level_02", "file": "levels/Level_02.json"}]})";

// Writes the listed scenes. The HookLog components in the levels record creation, first frame and
// destruction in Hooks(), so a test can read the order of events from one list.
class BuildListTest : public DataTest {
protected:
    BuildListTest() {
        assets.Write("scenes/build.json", kBuildList);
        assets.Write("scenes/Boot.json", SceneText(R"({"id": 1, "name": "Game"})"));
        // Cup is a child of Stage and Light is a second root, so the expected order stage, cup,
        // light shows parents before children and one root's tree before the next root.
        assets.Write("levels/Level_01.json", SceneText(R"(
            {"id": 1, "name": "Stage", "components": [{"type": "HookLog", "label": "stage"}],
             "children": [{"id": 2, "name": "Cup", "components": [{"type": "HookLog", "label": "cup"}]}]},
            {"id": 3, "name": "Light", "components": [{"type": "HookLog", "label": "light"}]})"));
        // The first object is valid and only the second one fails, because WinDelay is a float
        // field and gets a string.
        assets.Write("levels/Level_02.json", SceneText(R"(
            {"id": 1, "name": "Fine", "components": [{"type": "HookLog", "label": "fine"}]},
            {"id": 2, "name": "Bad", "components": [{"type": "Cup", "WinDelay": "soon"}]})"));
    }

    // Loading by name or index looks the scene up in the world's catalog, so a test calls this
    // before it loads anything.
    void Install() { AddBuildListScenes(world.Scenes(), resources, BuildList::Read(resources)); }
};

TEST_F(BuildListTest, NamesAndIndexes) {
    const BuildList list = BuildList::Read(resources);
    ASSERT_EQ(list.Scenes().size(), 3u);
    EXPECT_EQ(list.Scenes()[0].file, "scenes/Boot.json");
    EXPECT_EQ(list.IndexOf("Level_02"), 2);
    // An unknown name is answered with -1, not with an exception.
    EXPECT_EQ(list.IndexOf("Level_09"), -1);
    Install();
    EXPECT_EQ(world.Scenes().Catalog().Find(1)->name, "Level_01");
}

TEST_F(BuildListTest, AsynchronousLoadStallsUntilAllowedThenWakesEveryObjectFirst) {
    Install();
    auto loading = world.Scenes().LoadAsync("Level_01");
    // Has to come before the frames run; with activation allowed, the load would be done before
    // the loop ends.
    loading->SetAllowActivation(false);
    for (int frame = 0; frame < 5; ++frame) {
        world.RunFrame();
        // 0.9 means the scene waits for activation; only activation takes the value to 1.
        EXPECT_FLOAT_EQ(loading->Progress(), 0.9f) << "frame " << frame;
        EXPECT_FALSE(loading->IsDone());
    }
    EXPECT_THAT(Hooks(), IsEmpty());
    EXPECT_EQ(world.Scenes().FindScene("Level_01"), nullptr);

    loading->SetAllowActivation(true);
    world.RunFrame();
    EXPECT_TRUE(loading->IsDone());
    EXPECT_FALSE(loading->Failed());
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
    // The frame that activates the scene runs only the created hooks, for all three objects. The
    // first-frame hooks come one frame later, so by then each object of the scene exists.
    EXPECT_THAT(Hooks(), ElementsAre("stage.created", "cup.created", "light.created"));
    world.RunFrame();
    EXPECT_THAT(Hooks(), ElementsAre("stage.created", "cup.created", "light.created", "stage.first", "cup.first",
                                     "light.first"));
    Scene* level = world.Scenes().FindScene("Level_01");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->BuildIndex(), 1);
    EXPECT_NE(world.FindObject("Cup"), nullptr);
}

TEST_F(BuildListTest, LoadByIndexAndUnloadDestroysTheObjects) {
    Install();
    auto boot = world.Scenes().LoadAsync(0);
    auto level = world.Scenes().LoadAsync(1);
    world.RunFrames(3);  // read, activate, first frame
    ASSERT_TRUE(boot->IsDone() && level->IsDone());
    EXPECT_NE(world.FindObject("Game"), nullptr);
    EXPECT_TRUE(world.Scenes().IsLoaded(1));

    // Drops the entries made by the load, so that only the unload is compared.
    Hooks().clear();
    auto unloading = world.Scenes().UnloadAsync("Level_01");
    world.RunFrames(2);
    ASSERT_TRUE(unloading->IsDone());
    EXPECT_THAT(Hooks(), ElementsAre("stage.destroyed", "cup.destroyed", "light.destroyed"));
    EXPECT_EQ(world.FindObject("Stage"), nullptr);
    EXPECT_FALSE(world.Scenes().IsLoaded(1));
    EXPECT_NE(world.FindObject("Game"), nullptr) << "the other scene stays";
}

TEST_F(BuildListTest, ASceneWithErrorsLoadsNothing) {
    Install();
    console::LogCapture log;
    auto loading = world.Scenes().LoadAsync("Level_02");
    world.RunFrames(2);
    EXPECT_TRUE(loading->IsDone());
    EXPECT_TRUE(loading->Failed());
    // The asynchronous form keeps the error in the operation, which then counts as both done and
    // failed; LoadNow below throws DataFileError instead.
    EXPECT_THAT(loading->Error(), HasSubstr("assets/levels/Level_02.json: /objects/1/components/0/WinDelay: expected a number"));
    EXPECT_EQ(world.Scenes().FindScene("Level_02"), nullptr);
    EXPECT_EQ(world.Scenes().SceneCount(), 0u);
    EXPECT_THAT(Hooks(), IsEmpty()) << "the good object before the bad one never woke";

    EXPECT_THROW(world.Scenes().LoadNow("Level_02"), DataFileError);
    // A throwing load leaves no half-built scene behind.
    EXPECT_EQ(world.Scenes().SceneCount(), 0u);
}

TEST_F(BuildListTest, MistakesInTheList) {
    // Each row holds a label, the list text, the expected path and a part of the message. Paths
    // count from zero, so the second entry of the "name twice" row is /scenes/1.
    const std::vector<std::tuple<const char*, std::string, std::string, std::string>> cases = {
        {"no scenes", R"({"format": 1, "scenes": []})", "/scenes", "expected a list of scenes"},
        {"entry not an object", R"({"format": 1, "scenes": ["Boot"]})", "/scenes/0", "expected {\"name\""},
        {"missing name", R"({"format": 1, "scenes": [{"file": "scenes/Boot.json"}]})", "/scenes/0/name", "missing"},
        {"empty name", R"({"format": 1, "scenes": [{"name": "", "file": "scenes/Boot.json"}]})", "/scenes/0/name",
         "expected a non-empty string"},
        {"name twice",
         R"({"format": 1, "scenes": [{"name": "A", "file": "scenes/Boot.json"}, {"name": "A", "file": "scenes/Boot.json"}]})",
         "/scenes/1/name", "scene \"A\" is listed twice"},
        {"unknown key", R"({"format": 1, "scenes": [{"name": "A", "file": "scenes/Boot.json", "index": 0}]})",
         "/scenes/0/index", "unknown key of a scene"},
        {"not a scene file", R"({"format": 1, "scenes": [{"name": "A", "file": "scenes/Boot.txt"}]})", "/scenes/0/file",
         "expected a .json scene file"},
        {"file outside", R"({"format": 1, "scenes": [{"name": "A", "file": "../Boot.json"}]})", "/scenes/0/file",
         "a \"..\" segment"},
        {"missing file", R"({"format": 1, "scenes": [{"name": "A", "file": "levels/Level_09.json"}]})",
         "/scenes/0/file", "no such file: assets/levels/Level_09.json"},
    };
    for (const auto& [what, text, path, message] : cases) {
        SCOPED_TRACE(what);
        try {
            // Parses the given text, while scene files are still looked up in the temporary
            // folder. Rows that use scenes/Boot.json rely on the constructor having written it, so
            // that only the intended mistake is left.
            BuildList::ReadText(resources, "assets/scenes/build.json", text);
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.Issues()[0].path, path);
            EXPECT_THAT(error.Issues()[0].message, HasSubstr(message));
        }
    }
}

} // namespace
} // namespace platform::testing

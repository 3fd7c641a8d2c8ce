// The resource store: paths that may not leave the assets folder, caching, typed loads that
// come back null, text assets, added loaders, and finding the folder.
#include <fstream>

#include "platform/data/asset_path.h"
#include "platform/data/assets_root.h"
#include "data_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Each pair holds a spelling and a phrase its refusal must contain. The NUL case passes an
// explicit length of 8, because a string built from the bare literal would end at "pre" and be an
// ordinary path.
TEST(AssetPath, SpellingsThatCannotNameAFileBelowTheFolder) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "an empty path"},
        {"/etc/passwd", "an absolute path"},
        {"..", "a \"..\" segment"},
        {"../secret", "a \"..\" segment"},
        {"prefabs/../../secret", "a \"..\" segment"},
        {"./prefabs/Zombie", "a \".\" segment"},
        {"prefabs//Zombie", "an empty segment"},
        {"prefabs/", "an empty segment"},
        {"prefabs\\Zombie", "a backslash"},
        {"C:/Windows", "a drive letter"},
        {std::string("pre\0fabs", 8), "a NUL character"},
    };
    for (const auto& [path, why] : refused) {
        SCOPED_TRACE(path);
        // An accepted path gives no problem text, so value_or puts in "accepted", which contains
        // none of the phrases. A path wrongly let through then fails with a readable message.
        EXPECT_THAT(AssetPathProblem(path).value_or("accepted"), HasSubstr(why));
    }
    // Dots count only when they are the whole segment: "a.b/..c" passes because neither "a.b" nor
    // "..c" is exactly "." or "..".
    for (const char* fine : {"prefabs/Zombie", "Pools/sounds_pool", "UI/LobbyView/LobbyView", "a.b/..c", "x"}) {
        SCOPED_TRACE(fine);
        EXPECT_EQ(AssetPathProblem(fine), std::nullopt);
    }
}

class ResourcesTest : public DataTest {
protected:
    ResourcesTest() { assets.Write("prefabs/Zombie.json", PrefabText(R"({"id": 1, "name": "Zombie"})")); }

    // Loads path and returns what was logged.
    std::vector<std::string> LoadLogged(std::string_view path) {
        // A fresh capture for each call means the result holds only what this load logged. Tests
        // call the helper twice with the same path to see that a failure is not reported again. It
        // suits failing loads only, since it expects null.
        console::LogCapture log;
        EXPECT_EQ(resources.Load(path), nullptr) << path;
        return log.Messages(LogKind::Error);
    }
};

// None of these paths has a refused spelling, so only following the links on disk can show where
// they lead. One link is a file, one is a folder in the middle of a path, and one stays inside the
// root.
TEST_F(ResourcesTest, SymbolicLinksMayNotLeadOut) {
    std::filesystem::create_directories(assets.Outside() / "secret");
    std::ofstream(assets.Outside() / "secret" / "Key.json") << PrefabText(R"({"id": 1, "name": "Key"})");
    std::filesystem::create_symlink(assets.Outside() / "secret" / "Key.json", assets.Root() / "Key.json");
    std::filesystem::create_directory_symlink(assets.Outside() / "secret", assets.Root() / "linked");
    std::filesystem::create_symlink(assets.Root() / "prefabs" / "Zombie.json", assets.Root() / "Alias.json");

    EXPECT_THAT(LoadLogged("Key"), ElementsAre(HasSubstr("\"Key.json\" leads out of the assets folder")));
    EXPECT_THAT(LoadLogged("linked/Key"), ElementsAre(HasSubstr("leads out of the assets folder")));
    // The target does exist, yet the store reports it as absent, and reading it throws instead of
    // returning the outside content.
    EXPECT_FALSE(resources.FileExists("linked/Key.json"));
    EXPECT_THROW(resources.ReadFile("linked/Key.json"), DataFileError);
    EXPECT_NE(resources.Load<Prefab>("Alias"), nullptr) << "a link that stays inside is fine";
}

TEST_F(ResourcesTest, BadPathsAndMissingAssetsGiveNullAndOneLogLine) {
    for (const char* path : {"../prefabs/Zombie", "/prefabs/Zombie", "prefabs/Skeleton"}) {
        SCOPED_TRACE(path);
        EXPECT_THAT(LoadLogged(path), SizeIs(1));
        // The first load's failure is remembered under its path, so the repeat still gives null
        // but adds no line.
        EXPECT_THAT(LoadLogged(path), SizeIs(0)) << "logged once";
    }
    EXPECT_THAT(LoadLogged("prefabs/Skeleton"), SizeIs(0));
    // Clear forgets remembered failures along with cached assets, so the same missing path is
    // looked up and reported afresh.
    resources.Clear();
    EXPECT_THAT(LoadLogged("prefabs/Skeleton"), ElementsAre("no asset at \"prefabs/Skeleton\""));
}

TEST_F(ResourcesTest, AFileWithErrorsLogsEachOfThemOnce) {
    // Two fields have the wrong type, so reading must go on past the first error for both to be
    // logged, in this order.
    assets.Write("Trays/Bad.json", R"({"format": 1, "type": "Tray", "speed": "fast", "names": 3})");
    EXPECT_THAT(LoadLogged("Trays/Bad"), ElementsAre("assets/Trays/Bad.json: /speed: expected a number",
                                                     "assets/Trays/Bad.json: /names: expected an array"));
    EXPECT_THAT(LoadLogged("Trays/Bad"), SizeIs(0));
}

TEST_F(ResourcesTest, TypedLoadsOfAnotherTypeGiveNull) {
    // One capture spans both mismatched loads, so the single expected message also shows that the
    // repeat stays quiet.
    console::LogCapture log;
    EXPECT_EQ(resources.Load<Tray>("prefabs/Zombie"), nullptr);
    EXPECT_EQ(resources.Load<Tray>("prefabs/Zombie"), nullptr);
    EXPECT_THAT(log.Messages(LogKind::Error), ElementsAre("\"prefabs/Zombie\" is a Prefab, not a Tray"));
    // The mismatch belongs to the requested type and not to the path: the same asset still loads
    // as a Prefab, or as its base type Asset.
    EXPECT_NE(resources.Load<Prefab>("prefabs/Zombie"), nullptr);
    EXPECT_NE(resources.Load<Asset>("prefabs/Zombie"), nullptr);
}

TEST_F(ResourcesTest, AssetsAreCachedAndNamedAfterTheirFile) {
    auto first = resources.Load<Prefab>("prefabs/Zombie");
    // This compares identity, not content: the second load must hand back the very object the
    // first one made.
    EXPECT_EQ(resources.Load<Prefab>("prefabs/Zombie"), first);
    EXPECT_EQ(first->Name(), "Zombie");
    EXPECT_EQ(resources.PathOf(*first), "prefabs/Zombie");
    // The reverse lookup also works from the prefab's root object, not only from the asset that
    // holds it.
    EXPECT_EQ(resources.PrefabPathOf(first->Root()), "prefabs/Zombie");
    resources.Clear();
    EXPECT_NE(resources.Load<Prefab>("prefabs/Zombie"), first) << "read again after Clear";
}

TEST_F(ResourcesTest, TextAssetsAndAddedLoaders) {
    assets.Write("Names/first.txt", "Ann\nBob\n");
    // The length of 2 is needed because the first byte is NUL; without it the string would be
    // empty.
    assets.Write("Names/raw.bytes", std::string("\x00\xff", 2));
    // The next two files differ only in extension. Load paths carry no extension, so "Names/both"
    // fits either file, and the store refuses instead of picking one.
    assets.Write("Names/both.json", R"({"format": 1, "type": "Tray"})");
    assets.Write("Names/both.txt", "");
    assets.Write("sounds/Hit.wav", "RIFF");

    EXPECT_EQ(resources.Load<TextAsset>("Names/first")->Text(), "Ann\nBob\n");
    EXPECT_THAT(resources.Load<TextAsset>("Names/raw")->Bytes(), ElementsAre(0x00, 0xff));
    EXPECT_THAT(LoadLogged("Names/both"), ElementsAre(HasSubstr("ambiguous: both Names/both.json and Names/both.txt")));

    EXPECT_THAT(LoadLogged("sounds/Hit"), SizeIs(1)) << "no loader for .wav yet";
    // The failed load above is remembered until Clear, so the store is cleared before the new
    // loader gets its try at the same path.
    resources.Clear();
    std::vector<std::string> shown;
    // The loader receives the file's location on disk and a display name starting with "assets/".
    // Returning the bare file name as text shows that this loader, and not a built-in one, made
    // the asset.
    resources.AddLoader(".wav", [&](const std::filesystem::path& file, const std::string& shownName) {
        shown.push_back(shownName);
        return std::make_shared<TextAsset>(file.filename().string());
    });
    EXPECT_EQ(resources.Load<TextAsset>("sounds/Hit")->Text(), "Hit.wav");
    EXPECT_THAT(shown, ElementsAre("assets/sounds/Hit.wav"));
}

TEST_F(ResourcesTest, TheCurrentStoreIsTheLatestOne) {
    EXPECT_EQ(&Resources::Current(), &resources);
    {
        // Constructing a store makes it the current one, and destroying it brings back the one
        // before, so stores are expected to nest like scopes.
        Resources inner(assets.Root());
        EXPECT_EQ(&Resources::Current(), &inner);
    }
    EXPECT_EQ(&Resources::Current(), &resources);
}

TEST(AssetsRoot, FromTheVariableOrBesideTheExecutable) {
    TempAssets tree;
    tree.Write("scenes/build.json", "{}");
    // The executable itself is never created, only its folder, four levels below the folder that
    // holds the assets. The search has to climb from there.
    const std::filesystem::path executable = tree.Outside() / "build" / "release" / "src" / "app" / "corvane";
    std::filesystem::create_directories(executable.parent_path());
    // The environment lookup is passed in as a function, so the cases need not change the real
    // environment of the test process.
    auto noVariable = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    auto variable = [](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == kAssetsVariable) return "/elsewhere/assets";
        return std::nullopt;
    };

    const std::filesystem::path none;
    // The variable wins over the assets the climb would find, and its value is returned although
    // the test creates no such folder.
    EXPECT_EQ(FindAssetsRoot(variable, executable, none), std::filesystem::path("/elsewhere/assets"));
    EXPECT_EQ(FindAssetsRoot(noVariable, executable, none), tree.Root());
    EXPECT_EQ(FindAssetsRoot(noVariable, tree.Outside() / "corvane", none), tree.Root()) << "assets beside the game";
    EXPECT_EQ(FindAssetsRoot(noVariable, "/nonexistent/bin/corvane", none), std::nullopt);
    EXPECT_EQ(FindAssetsRoot(noVariable, "/nonexistent/bin/corvane", tree.Root()), tree.Root())
        << "a build tree outside the source falls back on the source's assets";
    // Climbing from the executable comes before the fallback, so a fallback that does not exist
    // does no harm here.
    EXPECT_EQ(FindAssetsRoot(noVariable, executable, "/nonexistent/assets"), tree.Root());
}

TEST(AssetsRoot, AnInstalledGameFindsItsSharedAssetsFirst) {
    TempAssets tree;
    tree.Write("scenes/build.json", "{}");
    const std::filesystem::path prefix = tree.Outside() / "prefix";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "corvane" / "assets" / "scenes");
    std::ofstream(prefix / "share" / "corvane" / "assets" / "scenes" / "build.json") << "{}";
    auto noVariable = [](const char*) -> std::optional<std::string> { return std::nullopt; };

    // The assets beside the prefix folder, also given as the fallback, are valid too. The share
    // folder next to bin must win over them, or an installed game would pick up a source tree that
    // happens to be near.
    EXPECT_EQ(FindAssetsRoot(noVariable, prefix / "bin" / "corvane", tree.Root()),
              prefix / "share" / "corvane" / "assets");
}

TEST(AssetsRoot, TheBuildKnowsItsSourceAssets) {
    EXPECT_EQ(BuiltInAssetsRoot(), std::filesystem::path(CORVANE_SOURCE_DIR) / "assets");
}

} // namespace
} // namespace platform::testing

// The data-file checker over a folder with one of each kind of problem, and over the game's
// own assets.
#include "platform/data/asset_check.h"
#include "platform/data/build_list.h"
#include "platform/data/text_asset.h"
#include "data_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The lines keep the order of the issues, so the ElementsAre checks below also fix the order of
// the report.
std::vector<std::string> Lines(const AssetCheck& check) {
    std::vector<std::string> lines;
    for (const DataIssue& issue : check.issues) lines.push_back(issue.Text());
    return lines;
}

TEST_F(DataTest, TheCheckerReportsEveryKindOfProblemOnce) {
    // Boot is in order, Odd names a prefab file and Gone names a file that is not written. The
    // report lists entry 2 before entry 1, with the missing file ahead of the wrong kind of file.
    assets.Write("scenes/build.json", R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"},
                                                                  {"name": "Odd", "file": "prefabs/Broken.json"},
                                                                  {"name": "Gone", "file": "levels/Gone.json"}]})");
    assets.Write("scenes/Boot.json", SceneText(R"({"id": 1, "name": "Game"})"));
    // Layer 99 in the prefab yields two issues: one at the object that places the prefab and one
    // in the prefab file itself. This level is not in the build list and is checked all the same.
    assets.Write("levels/Level_01.json", SceneText(R"({"id": 1, "prefab": "prefabs/Broken"})"));
    // This file has no line in the expected report, whereas misc/notes.json, which also holds none
    // of the known kinds, gets one.
    assets.Write("levels/Level_01.solution.json", R"({"format": 1, "seed": 3})");
    assets.Write("prefabs/Broken.json", PrefabText(R"({"id": 1, "name": "Broken", "layer": 99})"));
    assets.Write("levels/other_list.json", R"({"format": 1, "scenes": []})");
    assets.Write("misc/notes.json", R"({"format": 1})");
    // A resource name leaves out the extension, so this file and the .txt below both claim
    // misc/twice, and each gets a line.
    assets.Write("misc/twice.json", R"({"format": 1, "type": "Tray"})");
    assets.Write("misc/twice.txt", "");
    // The text ends after one character, which puts the error at column 2.
    assets.Write("misc/broken.json", "{");
    assets.Write("sounds/Hit.wav", "RIFF");
    std::ofstream(assets.Outside() / "outside.txt") << "x";
    std::filesystem::create_symlink(assets.Outside() / "outside.txt", assets.Root() / "misc" / "escape.txt");

    const AssetCheck check = CheckAssets(assets.Root());
    EXPECT_THAT(Lines(check), ElementsAre(
        "assets/levels/Level_01.json: /objects/0/prefab: asset \"prefabs/Broken\" has errors",
        "assets/prefabs/Broken.json: /prefab/layer: expected a layer from 0 to 31",
        "assets/levels/other_list.json: a build list belongs in assets/scenes/build.json",
        "assets/misc/broken.json: line 1, column 2: invalid JSON: syntax error while parsing object key - unexpected "
        "end of input; expected string literal",
        "assets/misc/escape.txt: \"misc/escape.txt\" leads out of the assets folder",
        "assets/misc/notes.json: not a scene, prefab, asset or build list file",
        "assets/misc/twice.json: \"misc/twice\" is ambiguous: both misc/twice.json and misc/twice.txt",
        "assets/misc/twice.txt: \"misc/twice\" is ambiguous: both misc/twice.json and misc/twice.txt",
        "assets/scenes/build.json: /scenes/2/file: no such file: assets/levels/Gone.json",
        "assets/scenes/build.json: /scenes/1/file: assets/prefabs/Broken.json is a prefab file, not a scene"));
    // The eleven files written above plus the link escape.txt make 12.
    EXPECT_EQ(check.files, 12u) << "the sound is looked at, the file outside is not";
}

TEST_F(DataTest, TheCheckerWantsABuildList) {
    EXPECT_THAT(Lines(CheckAssets(assets.Root())),
                ElementsAre("assets/scenes/build.json: missing; it lists the scenes, the boot scene first"));
    EXPECT_THAT(Lines(CheckAssets(assets.Outside() / "nowhere")), ElementsAre(::testing::HasSubstr("is not a folder")));
}

TEST_F(DataTest, TheCheckerResolvesReferencesThroughTheLoadersItIsGiven) {
    assets.Write("scenes/build.json", R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"}]})");
    assets.Write("scenes/Boot.json", SceneText(R"({"id": 1, "name": "Game"})"));
    assets.Write("misc/tray.json", R"({"format": 1, "type": "Tray", "notes": "misc/readme"})");
    assets.Write("misc/readme.note", "hello");
    // The .note file is there, but no loader handles its extension yet, so the reference finds no
    // asset.
    EXPECT_THAT(Lines(CheckAssets(assets.Root())), ElementsAre(::testing::HasSubstr("no asset at \"misc/readme\"")));

    // CheckAssets gets a folder, not the fixture's resources, so extra loaders have to come in
    // through this callback. The result must be a TextAsset because that is what the notes field
    // of Tray refers to.
    const auto addNotes = [](Resources& store) {
        store.AddLoader(".note", [](const std::filesystem::path&, const std::string&) {
            return std::make_shared<TextAsset>("note");
        });
    };
    EXPECT_THAT(Lines(CheckAssets(assets.Root(), addNotes)), IsEmpty());
}

// The shipped assets are checked with every game type registered in tests/shell/game.

} // namespace
} // namespace platform::testing

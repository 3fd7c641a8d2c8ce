// What a bad data file reports: one row per kind of mistake, with the place and the message.
#include "data_fixture.h"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

// One row of a table: a faulty text and the first issue it must give. The path is compared
// exactly, the message only as a part of the real one.
struct ErrorCase {
    // Shown in the failure output, so a failing row can be told from the others.
    const char* what;
    std::string text;
    // A slash-separated path into the JSON, a line and column when the text could not be parsed,
    // or empty when the file as a whole is of the wrong kind.
    std::string path;
    std::string message;
};

// A scene with one object "A" (id 1) carrying one component.
std::string WithComponent(const std::string& component) {
    return SceneText(R"({"id": 1, "name": "A", "components": [)" + component + "]}");
}

// Nested(2) gives [[]]. In the deep row the scene text has already opened 5 levels when these
// brackets begin at column 91, so the 252nd bracket, at column 342, is the first to reach level
// 257 and pass the limit of 256.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Supplies assets that load without errors, so a row that refers to them fails for its own mistake
// and not for a missing file.
class LoadErrors : public DataTest {
protected:
    LoadErrors() {
        // The Cup sits on the root and Head has none, so overrides can name an object, id or
        // component that is missing while the rest of the reference holds.
        assets.Write("prefabs/Zombie.json", PrefabText(R"({"id": 1, "name": "Zombie", "components": [{"type": "Cup"}],
                                                          "children": [{"id": 2, "name": "Head"}]})"));
        // A preset of the right type for the tray field and of the wrong type wherever a prefab is
        // expected.
        assets.Write("Trays/Wide.json", R"({"format": 1, "type": "Tray"})");
    }
};

// Runs every row through the scene reader and checks the file, place and message of the first
// issue. Further issues are allowed, so a row needs only its leading mistake to be the one it
// describes.
TEST_F(LoadErrors, EachKindOfMistakeNamesItsPlace) {
    // The rows go from the text itself through the file's frame, objects, components and field
    // values to references, callbacks and prefab overrides. A missing key is reported at the place
    // where it would stand, such as /objects/0/id, and an unknown key at its own name. References
    // inside a scene are checked by id, by name path and by component.
    const std::vector<ErrorCase> cases = {
        {"invalid JSON", R"({"format": 1, "objects": [}])", "line 1, column 27", "invalid JSON"},
        {"number too large for JSON", WithComponent(R"({"type": "Cup", "WinDelay": 1e400})"), "line 1, column 93",
         "invalid JSON: number overflow parsing '1e400'"},
        {"nesting too deep", WithComponent(R"({"type": "Cup", "levels": )" + Nested(300) + "}"), "line 1, column 342",
         "nested deeper than 256 levels"},
        {"no format", R"({"objects": []})", "/format", "missing"},
        {"format of another version", R"({"format": 2, "objects": []})", "/format", "format 2 is not supported"},
        {"another kind of file", R"({"format": 1, "prefab": {}})", "", "expected a scene file, but this is a prefab"},
        {"unknown top-level key", R"({"format": 1, "objects": [], "extra": 1})", "/extra", "unknown key of a scene file"},
        {"objects not a list", R"({"format": 1, "objects": {}})", "/objects", "expected a list of objects"},
        {"object not an object", SceneText("3"), "/objects/0", "expected an object"},
        {"missing id", SceneText(R"({"name": "A"})"), "/objects/0/id", "missing"},
        {"id not a positive integer", SceneText(R"({"id": 0, "name": "A"})"), "/objects/0/id", "expected an integer id"},
        {"duplicate id", SceneText(R"({"id": 1, "name": "A"}, {"id": 1, "name": "B"})"), "/objects/1/id",
         "duplicate id 1 (first at /objects/0)"},
        {"missing name", SceneText(R"({"id": 1})"), "/objects/0/name", "missing"},
        {"unknown object key", SceneText(R"({"id": 1, "name": "A", "colour": 3})"), "/objects/0/colour",
         "unknown key of an object"},
        {"layer out of range", SceneText(R"({"id": 1, "name": "A", "layer": 32})"), "/objects/0/layer",
         "expected a layer from 0 to 31"},
        {"reserved tag", SceneText(R"({"id": 1, "name": "A", "tag": "Untagged"})"), "/objects/0/tag",
         "the tag must be a non-empty name"},
        {"position of the wrong shape", SceneText(R"({"id": 1, "name": "A", "position": [1, 2]})"),
         "/objects/0/position", "expected [x, y, z]"},
        {"unknown component type", WithComponent(R"({"type": "Cupp"})"), "/objects/0/components/0/type",
         "unknown component type \"Cupp\""},
        {"asset type as a component", WithComponent(R"({"type": "Tray"})"), "/objects/0/components/0/type",
         "unknown component type \"Tray\""},
        {"transform as a component", WithComponent(R"({"type": "Transform"})"), "/objects/0/components/0/type",
         "every object has its transform"},
        {"unknown field", WithComponent(R"({"type": "Cup", "WinDelai": 1})"), "/objects/0/components/0/WinDelai",
         "unknown field of Cup"},
        {"value of the wrong type", WithComponent(R"({"type": "Cup", "WinDelay": "slow"})"),
         "/objects/0/components/0/WinDelay", "expected a number"},
        {"number beyond the float range", WithComponent(R"({"type": "Cup", "WinDelay": 1e300})"),
         "/objects/0/components/0/WinDelay", "number out of range"},
        {"integer too large", WithComponent(R"({"type": "Cup", "capacity": 99999999999})"),
         "/objects/0/components/0/capacity", "integer out of range"},
        {"bad enum name", WithComponent(R"({"type": "Cup", "flavor": "Sour"})"), "/objects/0/components/0/flavor",
         "unknown Flavor member \"Sour\""},
        {"bad element of a list", WithComponent(R"({"type": "Cup", "levels": [1, true]})"),
         "/objects/0/components/0/levels/1", "expected an integer"},
        {"unknown key of a record", WithComponent(R"({"type": "Cup", "items": [{"cont": 1}]})"),
         "/objects/0/components/0/items/0/cont", "unknown field of Item"},
        {"dangling id", WithComponent(R"({"type": "Cup", "target": {"object": 99}})"),
         "/objects/0/components/0/target/object", "the file has no object with id 99"},
        {"dangling name path", WithComponent(R"({"type": "Cup", "target": {"object": "A/Nowhere"}})"),
         "/objects/0/components/0/target/object", "no object named \"Nowhere\" under A"},
        {"ambiguous name path",
         SceneText(R"({"id": 1, "name": "A", "components": [{"type": "Cup", "target": {"object": "B"}}]},
                      {"id": 2, "name": "B"}, {"id": 3, "name": "B"})"),
         "/objects/0/components/0/target/object", "2 objects are named \"B\" among the roots; use an id"},
        {"reference of the wrong type", WithComponent(R"({"type": "Cup", "partner": {"object": 1}})"),
         "/objects/0/components/0/partner", "expected a reference to a Cup"},
        {"component not on the object", WithComponent(R"({"type": "Cup", "partner": {"object": 1, "component": "Counter"}})"),
         "/objects/0/components/0/partner/component", "no Counter on A"},
        {"ambiguous component",
         SceneText(R"({"id": 1, "name": "A", "components": [{"type": "Cup", "partner": {"object": 1, "component": "Cup"}},
                                                            {"type": "GlassCup"}]})"),
         "/objects/0/components/0/partner/component", "2 Cup components on A; write Cup[0] to Cup[1]"},
        {"reference of no known form", WithComponent(R"({"type": "Cup", "target": 1})"), "/objects/0/components/0/target",
         "expected a reference"},
        {"missing asset", WithComponent(R"({"type": "Cup", "tray": "Trays/Narrow"})"), "/objects/0/components/0/tray",
         "no asset at \"Trays/Narrow\""},
        {"asset of another type", WithComponent(R"({"type": "Cup", "tray": "prefabs/Zombie"})"),
         "/objects/0/components/0/tray", "\"prefabs/Zombie\" is a Prefab, not a Tray"},
        {"asset path leaving the folder", WithComponent(R"({"type": "Cup", "tray": "../Trays/Wide"})"),
         "/objects/0/components/0/tray", "is a \"..\" segment"},
        {"object field naming a preset", WithComponent(R"({"type": "Cup", "target": "Trays/Wide"})"),
         "/objects/0/components/0/target", "\"Trays/Wide\" is not a prefab"},
        {"unknown method", WithComponent(R"({"type": "Cup", "onFull": [
                               {"target": {"object": 1}, "component": "Cup", "method": "Spill"}]})"),
         "/objects/0/components/0/onFull/0/method", "Cup has no method Spill(void)"},
        {"method without that argument kind", WithComponent(R"({"type": "Cup", "onFull": [
                               {"target": {"object": 1}, "component": "Cup", "method": "Pour", "argument": "int", "value": 1}]})"),
         "/objects/0/components/0/onFull/0/method", "Cup has no method Pour(int)"},
        {"argument value of the wrong kind", WithComponent(R"({"type": "Cup", "onFull": [
                               {"target": {"object": 1}, "component": "Cup", "method": "Fill", "argument": "int", "value": "x"}]})"),
         "/objects/0/components/0/onFull/0/value", "expected an integer"},
        {"unknown argument kind", WithComponent(R"({"type": "Cup", "onFull": [
                               {"target": {"object": 1}, "component": "Cup", "method": "Fill", "argument": "double"}]})"),
         "/objects/0/components/0/onFull/0/argument", "expected void, int, float, string, bool or object"},
        {"missing prefab", SceneText(R"({"id": 1, "prefab": "prefabs/Skeleton"})"), "/objects/0/prefab",
         "no asset at \"prefabs/Skeleton\""},
        {"prefab path naming a preset", SceneText(R"({"id": 1, "prefab": "Trays/Wide"})"), "/objects/0/prefab",
         "\"Trays/Wide\" is a Tray, not a prefab"},
        {"unknown key of an instance", SceneText(R"({"id": 1, "prefab": "prefabs/Zombie", "override": []})"),
         "/objects/0/override", "unknown key of a prefab instance"},
        {"override of a missing object", SceneText(R"({"id": 1, "prefab": "prefabs/Zombie", "overrides": [{"object": "Leg"}]})"),
         "/objects/0/overrides/0/object", "no object named \"Leg\" under Zombie"},
        {"override of a missing id", SceneText(R"({"id": 1, "prefab": "prefabs/Zombie", "overrides": [{"object": 9}]})"),
         "/objects/0/overrides/0/object", "the file has no object with id 9"},
        {"override of a missing component",
         SceneText(R"({"id": 1, "prefab": "prefabs/Zombie", "overrides": [{"object": 2, "component": "Cup"}]})"),
         "/objects/0/overrides/0/component", "no Cup on Head"},
        {"override of an unknown field",
         SceneText(R"({"id": 1, "prefab": "prefabs/Zombie", "overrides": [{"component": "Cup", "capacityy": 2}]})"),
         "/objects/0/overrides/0/capacityy", "unknown field of Cup"},
        {"id path through a plain object", WithComponent(R"({"type": "Cup", "target": {"object": [1, 2]}})"),
         "/objects/0/components/0/target/object", "object 1 is not a prefab instance"},
    };
    for (const ErrorCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Failures returns an empty list, with a failure already recorded, when the text loads
        // after all.
        const std::vector<DataIssue> issues = Failures(row.text);
        // Guards the access to issues[0]. As an ASSERT it ends the whole test, so the rows after a
        // text that loads are not tried.
        ASSERT_FALSE(issues.empty());
        EXPECT_EQ(issues[0].file, "assets/test.json");
        EXPECT_EQ(issues[0].path, row.path);
        EXPECT_THAT(issues[0].message, HasSubstr(row.message));
    }
}

// Checks the complete exception text, where the table looks at its parts one by one.
TEST_F(LoadErrors, TheMessageNamesFileAndPath) {
    // The mistake sits in the third object's second component, so both indexes in the path differ
    // from 0 and from each other, and a mix-up would show.
    assets.Write("levels/Level_03.json", SceneText(R"({"id": 1, "name": "A"}, {"id": 2, "name": "B"},
        {"id": 3, "name": "C", "components": [{"type": "Counter"}, {"type": "Cup", "WinDelay": "2"}]})"));
    try {
        // The path is given relative to the assets folder, while the error shows it with assets/
        // in front.
        ReadSceneFile(resources, "levels/Level_03.json");
        FAIL() << "loaded";
    } catch (const DataFileError& error) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(error.what(), "assets/levels/Level_03.json: /objects/2/components/1/WinDelay: expected a number");
    }
}

// A mistake must not end the reading: one load gives all six places, so an author can mend a file
// in one go.
TEST_F(LoadErrors, SeveralMistakesOfOneFileAreReportedTogether) {
    // Four mistakes concern structure: the layer, the repeated id 1, the child without a name and
    // the type Nope. The other two are field values of the first object. They come last although
    // they stand early in the text, because fields are handled after the structure of all objects.
    const auto issues = Failures(SceneText(R"(
        {"id": 1, "name": "A", "layer": -1, "components": [{"type": "Cup", "capacity": 1.5, "label": 2}]},
        {"id": 1, "name": "B", "children": [{"id": 3, "components": [{"type": "Nope"}]}]})"));
    std::vector<std::string> places;
    // Only the places are kept, since this test is about which mistakes are reported and in what
    // order.
    for (const DataIssue& issue : issues) places.push_back(issue.path);
    EXPECT_THAT(places, ::testing::ElementsAre("/objects/0/layer", "/objects/1/id", "/objects/1/children/0/name",
                                               "/objects/1/children/0/components/0/type",
                                               "/objects/0/components/0/capacity", "/objects/0/components/0/label"))
        << "structure first, then fields, each in file order";
}

// An error inside a prefab belongs to the prefab's file, and the scene that uses it gets an issue
// of its own at the place of use.
TEST_F(LoadErrors, MistakesInAPrefabNameThePrefabFile) {
    assets.Write("prefabs/Broken.json", PrefabText(R"({"id": 1, "name": "Broken", "components": [{"type": "Cup", "capacity": "x"}]})"));
    // Two instances of the same broken prefab: each use is reported, but the capacity error behind
    // them appears just once, after the first use. That makes three issues, not four.
    const auto issues = Failures(SceneText(R"({"id": 1, "prefab": "prefabs/Broken"}, {"id": 2, "prefab": "prefabs/Broken"})"));
    // The exact count is what catches a repeated prefab error; it also guards the three indexes
    // below.
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(issues[0].Text(), "assets/test.json: /objects/0/prefab: asset \"prefabs/Broken\" has errors");
    EXPECT_EQ(issues[1].Text(), "assets/prefabs/Broken.json: /prefab/components/0/capacity: expected an integer");
    EXPECT_EQ(issues[2].Text(), "assets/test.json: /objects/1/prefab: asset \"prefabs/Broken\" has errors")
        << "the prefab's own errors are listed once";
}

// A prefab that contains itself would otherwise be expanded without end.
TEST_F(LoadErrors, APrefabThatPlacesItself) {
    // The file is well formed and its reference names an existing prefab, so the cycle is its only
    // mistake.
    assets.Write("prefabs/Loop.json", PrefabText(R"({"id": 1, "name": "Loop", "children": [{"id": 2, "prefab": "prefabs/Loop"}]})"));
    const auto issues = Failures(SceneText(R"({"id": 1, "prefab": "prefabs/Loop"})"));
    ASSERT_EQ(issues.size(), 2u);
    // The cycle is reported inside the prefab, at the child that closes it. The scene's own root
    // is not the place at fault.
    EXPECT_EQ(issues[1].Text(), "assets/prefabs/Loop.json: /prefab/children/0/prefab: \"prefabs/Loop\" includes itself");
}

// Tests both sides of the limit with one chain: starting at Chain/8 it runs through 32 files up to
// Chain/39, starting at Chain/7 through 33.
TEST_F(LoadErrors, PrefabsNestedTooDeepStopAtTheLimit) {
    // Chain/0 places Chain/1, which places Chain/2, ... up to Chain/39.
    const int deepest = 40;
    // Writes Chain/0 to Chain/39. The last file gets no child, so the chain ends there and no
    // reference is left dangling.
    for (int i = 0; i < deepest; ++i) {
        const std::string child = i + 1 < deepest ? R"(, "children": [{"id": 2, "prefab": "prefabs/Chain/)" + std::to_string(i + 1) + R"("}])" : std::string();
        assets.Write("prefabs/Chain/" + std::to_string(i) + ".json", PrefabText(R"({"id": 1, "name": "Link")" + child + "}"));
    }
    // The chain of exactly 32 files must load, which shows that the limit itself is still allowed.
    EXPECT_NO_THROW(ReadSceneText(resources, "assets/ok.json", SceneText(R"({"id": 1, "prefab": "prefabs/Chain/8"})")))
        << "32 prefab files deep";
    // Empties the store of what the load above left in it, so the second chain is read from its
    // files again and its depth does not depend on results kept from the first.
    resources.Clear();
    // One file more than before: Chain/7 is the first, Chain/38 the 32nd, and Chain/39 would be
    // the 33rd. The issue therefore belongs to Chain/38, the file that places it.
    const auto issues = Failures(SceneText(R"({"id": 1, "prefab": "prefabs/Chain/7"})"));
    bool named = false;
    // All issues are searched, because the files further up the chain may report their broken
    // child as well and the position of this one is not what the test is about.
    for (const DataIssue& issue : issues)
        named |= issue.Text() == "assets/prefabs/Chain/38.json: /prefab/children/0/prefab: \"prefabs/Chain/39\" is nested more than 32 prefab files deep";
    // On failure the last issue is printed, or a note that there was none.
    EXPECT_TRUE(named) << (issues.empty() ? "no issue" : issues.back().Text());
}

// The limit counts objects after prefabs are expanded, not those written in the file.
TEST_F(LoadErrors, AFileMayMakeOnlySoManyObjects) {
    // 400 objects placed 300 times: 120 400 objects from a small file.
    std::string children;
    // The prefab's root has id 1, so its 399 children take 2 to 400; a repeated id would be a
    // mistake of its own. Only the first child goes without a comma before it.
    for (int i = 0; i < 399; ++i) children += std::string(i ? "," : "") + R"({"id": )" + std::to_string(i + 2) + R"(, "name": "C"})";
    assets.Write("prefabs/Crowd.json", PrefabText(R"({"id": 1, "name": "Crowd", "children": [)" + children + "]}"));
    std::string roots;
    // The 300 instances also need ids of their own, here 1 to 300.
    for (int i = 0; i < 300; ++i) roots += std::string(i ? "," : "") + R"({"id": )" + std::to_string(i + 1) + R"(, "prefab": "prefabs/Crowd"})";
    const auto issues = Failures(SceneText(roots));
    // Instances 251 to 299 would be over the limit too, but only the first one to cross it is
    // reported.
    ASSERT_EQ(issues.size(), 1u);
    // Instances 0 to 249 make 250 times 400 objects, exactly 100000, which is still allowed. The
    // next one, at index 250, goes over.
    EXPECT_EQ(issues[0].Text(), "assets/test.json: /objects/250: the file makes more than 100000 objects, those of its prefabs included");
}

// The same kind of table for files fetched as assets. Here errors come back in the outcome instead
// of being thrown.
TEST_F(LoadErrors, AssetFiles) {
    // An asset's fields stand beside its type at the top of the file, so the paths have a single
    // part, such as /sped. The scene row is a valid scene without objects, and its path is empty
    // because the whole file is of the wrong kind.
    const std::vector<ErrorCase> cases = {
        {"unknown asset type", R"({"format": 1, "type": "Plate"})", "/type", "unknown asset type \"Plate\""},
        {"component type as an asset", R"({"format": 1, "type": "Cup"})", "/type", "unknown asset type \"Cup\""},
        {"asset made from its own kind of file", R"({"format": 1, "type": "TextAsset"})", "/type",
         "TextAsset assets do not come from asset files"},
        {"unknown field", R"({"format": 1, "type": "Tray", "sped": 2})", "/sped", "unknown field of Tray"},
        {"value of the wrong type", R"({"format": 1, "type": "Tray", "names": "a"})", "/names", "expected an array"},
        {"missing asset", R"({"format": 1, "type": "Tray", "notes": "notes"})", "/notes", "no asset at \"notes\""},
        {"scene file in its place", SceneText(""), "", "expected a prefab or an asset file, but this is a scene"},
    };
    // The index is needed for the file name: each row gets its own, Trays/Bad0 and so on, so none
    // can be answered with what the store may hold for another.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ErrorCase& row = cases[i];
        SCOPED_TRACE(row.what);
        const std::string name = "Trays/Bad" + std::to_string(i);
        assets.Write(name + ".json", row.text);
        // The asset is asked for without the .json ending, while its issues name the file with it.
        const Resources::Outcome outcome = resources.Fetch(name);
        // A file with mistakes gives no asset at all, not one that is partly filled.
        EXPECT_EQ(outcome.asset, nullptr);
        ASSERT_FALSE(outcome.issues.empty());
        EXPECT_EQ(outcome.issues[0].file, "assets/" + name + ".json");
        EXPECT_EQ(outcome.issues[0].path, row.path);
        EXPECT_THAT(outcome.issues[0].message, HasSubstr(row.message));
    }
}

} // namespace
} // namespace platform::testing

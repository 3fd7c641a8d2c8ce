// Writing data files: defaults left out, references by id or prefab path, and files that read
// back as they were written.
#include "platform/data/object_writer.h"
#include "data_fixture.h"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

// Borrows the raw pointers in the same order; roots must stay alive for as long as the result is
// used.
std::vector<const SceneObject*> Pointers(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    std::vector<const SceneObject*> out;
    for (const auto& root : roots) out.push_back(root.get());
    return out;
}

TEST_F(DataTest, FieldsEqualToTheirDefaultsAreLeftOut) {
    auto plain = SceneObject::CreateDetached("Plain");
    auto changed = SceneObject::CreateDetached("Changed");
    changed->SetTag("Finish");
    changed->SetActive(false);
    changed->GetTransform().SetLocalPosition({0, 2, 0});
    Cup& cup = changed->Add<Cup>();
    cup.capacity = 7;
    cup.SetEnabled(false);
    changed->Add<Counter>();

    const Json document = WriteSceneDocument({plain.get(), changed.get()});
    // Ids 1 and 2 follow the order of the list passed in. Counter, left unchanged, still gets an
    // entry with its type, or the component would be lost on reading.
    EXPECT_EQ(document, Json::parse(R"({"format": 1, "objects": [
        {"id": 1, "name": "Plain"},
        {"id": 2, "name": "Changed", "tag": "Finish", "active": false, "position": [0, 2, 0],
         "components": [{"type": "Cup", "enabled": false, "capacity": 7}, {"type": "Counter"}]}]})"));
}

// Text to objects to JSON must give back the same JSON, and a second trip through the formatted
// text must do so again. The ids in the text run parent, child, next root (Stage 1, Ball 2, Pair
// 3), and the written ids have to come out in that order for the documents to be equal.
TEST_F(DataTest, WrittenFilesReadBackTheSame) {
    // Both assets must be in place before Read, since the scene names them by path, without the
    // .json ending.
    assets.Write("prefabs/Ball.json", PrefabText(R"({"id": 1, "name": "Ball"})"));
    assets.Write("Trays/Wide.json", R"({"format": 1, "type": "Tray", "speed": 4})");
    const std::string text = SceneText(R"(
        {"id": 1, "name": "Stage", "layer": 3, "rotation": [0, 45, 0], "scale": [1, 2, 1], "components": [
           {"type": "Cup", "WinDelay": 0.1, "flavor": "HitС", "tint": [1, 0, 0, 1], "mask": [2, 31], "levels": [1, 2],
            "items": [{"count": 2, "label": "", "target": {"object": 3}}], "target": {"object": 2},
            "partner": {"object": 3, "component": "Cup[1]"}, "anchor": {"object": 1, "component": "Transform"},
            "tray": "Trays/Wide", "spawn": "prefabs/Ball",
            "onFull": [{"target": {"object": 3}, "component": "Cup", "method": "Fill", "argument": "int", "value": 2},
                       {"target": {"object": 2}, "component": "Cup", "method": "Touch", "argument": "object",
                        "value": {"object": 1}}]}],
         "children": [{"id": 2, "name": "Ball", "components": [{"type": "Cup", "target": "prefabs/Ball"}]}]},
        {"id": 3, "name": "Pair", "components": [{"type": "Cup"}, {"type": "Cup", "capacity": 4}, {"type": "GlassCup", "thickness": 0.25}]})");

    auto roots = Read(text);
    // This scene refers to a Tray asset and a prefab, which come back as paths, whereas scene
    // objects come back as ids.
    const Json written = WriteSceneDocument(Pointers(roots), &resources);
    EXPECT_EQ(written, Json::parse(text)) << written.dump(2);

    auto again = Read(DataFileText(written));
    const Cup& cup = *again[0]->Get<Cup>();
    // These compare addresses, so a reference must lead to the objects of this second read. Cup[1]
    // counts from zero: it is Pair's second Cup, the one with capacity 4.
    EXPECT_EQ(cup.partner.Get(), again[1]->GetAll<Cup>()[1]);
    EXPECT_EQ(cup.anchor.Get(), &again[0]->GetTransform());
    EXPECT_EQ(cup.items[0].target.Get(), again[1].get());
    EXPECT_EQ(WriteSceneDocument(Pointers(again), &resources), written);
}

TEST_F(DataTest, AReferenceOutOfTheWrittenObjectsIsAnError) {
    auto inside = SceneObject::CreateDetached("Inside");
    auto outside = SceneObject::CreateDetached("Outside");
    inside->Add<Cup>().target = outside.get();
    try {
        WriteSceneDocument({inside.get()});
        // Reached only when nothing was thrown; without it the test would pass with the catch
        // block unvisited.
        FAIL() << "written";
    } catch (const DataError& error) {
        // The path uses zero-based positions, not ids: first object, first component, its target
        // field.
        EXPECT_EQ(error.Path(), "/objects/0/components/0/target");
        EXPECT_THAT(error.Message(), HasSubstr("Outside (SceneObject), which is outside the written objects"));
    }
}

TEST_F(DataTest, PrefabAndAssetDocuments) {
    auto root = SceneObject::CreateDetached("Zombie");
    // The child points back up at the root, so its target is written as the root's id, 1.
    root->CreateChild("Head").Add<Cup>().target = root.get();
    EXPECT_EQ(WritePrefabDocument(*root), Json::parse(R"({"format": 1, "prefab": {"id": 1, "name": "Zombie",
        "children": [{"id": 2, "name": "Head", "components": [{"type": "Cup", "target": {"object": 1}}]}]}})"));

    Tray tray;
    tray.speed = 2;
    tray.names = {"a"};
    EXPECT_EQ(WriteAssetDocument(tray), Json::parse(R"({"format": 1, "type": "Tray", "speed": 2, "names": ["a"]})"));
}

TEST(DataFileText, ShortPlainValuesStayOnOneLine) {
    const Json document = Json::parse(R"({"format": 1, "objects": [
        {"id": 1, "name": "Stage", "position": [1, 2.5, 0], "components": [{"type": "Cup", "levels": [1, 2]}],
         "children": [{"id": 2, "name": "Cup"}]}]})");
    // Number arrays and the small Cup objects stay on one line, even the one holding levels, while
    // components and children still break, one element to a line. The text ends with a newline.
    EXPECT_EQ(DataFileText(document), R"({
  "format": 1,
  "objects": [
    {
      "id": 1,
      "name": "Stage",
      "position": [1, 2.5, 0],
      "components": [
        {"type": "Cup", "levels": [1, 2]}
      ],
      "children": [
        {"id": 2, "name": "Cup"}
      ]
    }
  ]
}
)");
}

} // namespace
} // namespace platform::testing

// Reading scene files: objects, every kind of field, references inside the file and to assets.
#include "data_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Angles can come back slightly off after conversion, so vectors are compared within 1e-4. Values
// that are stored as written are compared exactly elsewhere.
MATCHER_P(Near, expected, "") { return Approximately(arg, expected, 1e-4f); }

// Stage sets each key to something other than its default, while its child gives only an id and a
// name. The same text thus covers both the reading of keys and the defaults.
TEST_F(DataTest, ObjectKeysAndDefaults) {
    auto roots = Read(SceneText(R"(
        {"id": 1, "name": "Stage", "tag": "Finish", "layer": 8, "active": false,
         "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
         "children": [{"id": 2, "name": "Plain"}]})"));
    ASSERT_EQ(roots.size(), 1u);
    const SceneObject& stage = *roots[0];
    EXPECT_EQ(stage.Name(), "Stage");
    EXPECT_EQ(stage.Tag(), "Finish");
    EXPECT_EQ(stage.Layer(), 8);
    EXPECT_FALSE(stage.ActiveSelf());
    EXPECT_THAT(stage.GetTransform().LocalPosition(), Near(Vector3(1, 2, 3)));
    EXPECT_THAT(stage.GetTransform().LocalEulerAngles(), Near(Vector3(0, 90, 0)));
    EXPECT_THAT(stage.GetTransform().LocalScale(), Near(Vector3(2, 2, 2)));

    ASSERT_EQ(stage.ChildCount(), 1u);
    const SceneObject& plain = stage.Child(0);
    EXPECT_EQ(plain.Tag(), kUntagged);
    EXPECT_EQ(plain.Layer(), 0);
    // Stage is inactive, but ActiveSelf is the child's own flag and isn't combined with its
    // parent's.
    EXPECT_TRUE(plain.ActiveSelf());
    EXPECT_EQ(plain.GetTransform().LocalScale(), Vector3::one);
    EXPECT_EQ(plain.ComponentCount(), 1u) << "only the transform";
}

TEST_F(DataTest, EveryFieldKind) {
    auto roots = Read(SceneText(R"(
        {"id": 1, "name": "A", "components": [
          {"type": "Cup", "enabled": false, "WinDelay": 2.5, "capacity": 7, "sealed": true, "label": "big",
           "flavor": "HitС", "offset": [1, 0, -1], "tilt": [0, 0, 90], "tint": "#ff000080", "mask": [0, 8, 13],
           "levels": [3, 1, 2], "items": [{"count": 4, "label": "x"}, {}]}]})"));
    const Cup& cup = *roots[0]->Get<Cup>();
    EXPECT_FALSE(cup.Enabled());
    // The key in the file is "WinDelay" with a capital, unlike the member's name. The value 2.5 is
    // exact in a float, so no tolerance is needed.
    EXPECT_EQ(cup.winDelay, 2.5f);
    EXPECT_EQ(cup.capacity, 7);
    EXPECT_TRUE(cup.sealed);
    EXPECT_EQ(cup.label, "big");
    EXPECT_EQ(cup.flavor, Flavor::HitC);
    EXPECT_EQ(cup.offset, Vector3(1, 0, -1));
    EXPECT_THAT(cup.tilt.EulerAngles(), Near(Vector3(0, 0, 90)));
    // The last two hex digits of the tint are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(cup.tint.a, 128.0f / 255.0f, 1e-6f);
    // The file lists layer numbers, not a ready-made bit pattern.
    EXPECT_EQ(cup.mask, LayerMask::Of({0, 8, 13}));
    EXPECT_THAT(cup.levels, ElementsAre(3, 1, 2));
    // This has to stop the test on failure, since the lines below index both items and would read
    // past the end of a shorter list.
    ASSERT_EQ(cup.items.size(), 2u);
    EXPECT_EQ(cup.items[0].count, 4);
    EXPECT_EQ(cup.items[1].count, 1) << "absent record keys keep the record's defaults";
    EXPECT_EQ(cup.items[1].label, "");
}

// An object can be named by its id or by a path of names that starts at the root, such as
// "Stage/Right". With "component" the reference means a component of that object, without it the
// object itself.
TEST_F(DataTest, ReferencesInsideTheFile) {
    auto roots = Read(SceneText(R"(
        {"id": 1, "name": "Stage", "components": [
          {"type": "Cup", "target": {"object": 3}, "partner": {"object": "Stage/Right", "component": "GlassCup"},
           "pingable": {"object": 2, "component": "Counter"}, "anchor": {"object": 2, "component": "Transform"},
           "items": [{"target": {"object": "Stage/Left"}}, {"target": "None"}]}],
         "children": [
           {"id": 2, "name": "Left", "components": [{"type": "Counter", "count": 5}]},
           {"id": 3, "name": "Right", "components": [{"type": "GlassCup", "partner": {"object": 1, "component": "Cup"}}]}]})"));
    const SceneObject& stage = *roots[0];
    const Cup& cup = *stage.Get<Cup>();
    // The component comes before object 3 in the file, so a reference can't be settled until the
    // objects after it have been made.
    EXPECT_EQ(cup.target.Get(), &stage.Child(1)) << "a forward reference";
    EXPECT_EQ(cup.partner.Get(), stage.Child(1).Get<GlassCup>()) << "a derived type for a base-typed field";
    ASSERT_NE(cup.pingable.Get(), nullptr) << "an interface-typed field";
    // The 5 is the count of the Counter on Left, read through the interface, so the pointer leads
    // to the right object and is usable.
    EXPECT_EQ(cup.pingable->Pings(), 5);
    EXPECT_EQ(cup.anchor.Get(), &stage.Child(0).GetTransform());
    EXPECT_EQ(cup.items[0].target.Get(), &stage.Child(0));
    // The word "None" gives an empty reference and is not looked up as an asset path.
    EXPECT_EQ(cup.items[1].target.Get(), nullptr);
    // Stage's Cup points at Right's GlassCup and this one points back, so references may form a
    // circle.
    EXPECT_EQ(stage.Child(1).Get<GlassCup>()->partner.Get(), &cup);
}

// A plain string in a reference field is an asset path, while an object with "object" stays inside
// the file. Assets may name further assets: the scene names the Tray, and the Tray names its
// notes.
TEST_F(DataTest, ReferencesToAssets) {
    assets.Write("Trays/Wide.json", R"({"format": 1, "type": "Tray", "speed": 4, "names": ["a", "b"],
                                        "notes": "Trays/notes"})");
    assets.Write("Trays/notes.txt", "hello");
    assets.Write("prefabs/Ball.json", PrefabText(R"({"id": 1, "name": "Ball"})"));
    auto roots = Read(SceneText(R"(
        {"id": 1, "name": "A", "components": [
          {"type": "Cup", "tray": "Trays/Wide", "spawn": "prefabs/Ball", "target": "prefabs/Ball"}]})"));
    const Cup& cup = *roots[0]->Get<Cup>();
    ASSERT_TRUE(cup.tray);
    EXPECT_EQ(cup.tray.Path(), "Trays/Wide");
    EXPECT_EQ(cup.tray->Name(), "Wide");
    EXPECT_EQ(cup.tray->speed, 4.0f);
    EXPECT_THAT(cup.tray->names, ElementsAre("a", "b"));
    EXPECT_EQ(cup.tray->notes->Text(), "hello");
    ASSERT_TRUE(cup.spawn);
    // The same path fills two kinds of field: spawn takes the Prefab itself and target takes the
    // root object inside it. That root is the prefab's own object, not a new instance.
    EXPECT_EQ(&cup.spawn->Root(), cup.target.Get()) << "an object field takes a prefab's root";
    EXPECT_EQ(cup.tray.Get(), resources.Load<Tray>("Trays/Wide").get()) << "assets are shared through the store";
}

// Of the nine entries six are logged as calls, Break throws, and two are skipped: object 3 has no
// Cup, and one target is null. Glass carries only a GlassCup, so the entries that ask for "Cup"
// also show that a derived component is accepted.
TEST_F(DataTest, CallbackListsCallInOrderAndSkipMissingTargets) {
    auto roots = Read(SceneText(R"(
        {"id": 1, "name": "Button", "components": [{"type": "Cup", "onFull": [
          {"target": {"object": 2}, "component": "Cup", "method": "Fill"},
          {"target": {"object": 2}, "component": "Cup", "method": "Fill", "argument": "int", "value": 3},
          {"target": {"object": 2}, "component": "Cup", "method": "Break"},
          {"target": {"object": 2}, "component": "Cup", "method": "Pour", "argument": "float", "value": 0.5},
          {"target": {"object": 1}, "component": "Cup", "method": "Label", "argument": "string", "value": "hi"},
          {"target": {"object": 3}, "component": "Cup", "method": "Fill"},
          {"target": null, "component": "Cup", "method": "Fill"},
          {"target": {"object": 2}, "component": "Cup", "method": "Seal", "argument": "bool", "value": true},
          {"target": {"object": 2}, "component": "GlassCup", "method": "Touch", "argument": "object",
           "value": {"object": 1}}]}]},
        {"id": 2, "name": "Glass", "components": [{"type": "GlassCup"}]},
        {"id": 3, "name": "Empty"})"));
    // Made after the scene is read, so it holds only what Invoke logs.
    console::LogCapture log;
    roots[0]->Get<Cup>()->onFull.Invoke();
    // Pour, Label, Seal and Touch come after Break in the list, so an exception in one call is
    // logged and doesn't stop the rest. The text in brackets shows that each kind of argument
    // arrives with its value.
    EXPECT_THAT(Calls(), ElementsAre("Glass.Fill()", "Glass.Fill(3)", "Glass.Pour(0.500000)", "Button.Label(hi)",
                                     "Glass.Seal(true)", "Glass.Touch(Button)"));
    // Exactly one exception is expected, from Break, so the two skipped entries must not raise
    // any.
    EXPECT_THAT(log.Messages(LogKind::Exception), ElementsAre(::testing::HasSubstr("cup broke")));
}

} // namespace
} // namespace platform::testing

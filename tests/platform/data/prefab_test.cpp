// Prefab files: instances in scenes with their overrides, references remapped to the copies,
// prefabs within prefabs, and copies made at run time.
#include "data_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Zombie { Head { Eye }, Arm }, its Cup pointing at Head and at its own Counter on Arm.
constexpr const char* kZombie = R"({"format": 1, "prefab":
  {"id": 1, "name": "Zombie", "position": [0, 1, 0], "components": [
     {"type": "Cup", "capacity": 5, "target": {"object": 2}, "pingable": {"object": 4, "component": "Counter"}}],
   "children": [
     {"id": 2, "name": "Head", "components": [{"type": "Cup", "label": "head"}],
      "children": [{"id": 3, "name": "Eye"}]},
     {"id": 4, "name": "Arm", "components": [{"type": "Counter", "count": 2}]}]}})";

// The constructor writes the file before each test body runs, so a test can name prefabs/Zombie
// without setting it up. The expectations lean on its layout: Head (id 2) is child 0 with Eye (id
// 3) below it, and Arm (id 4) is child 1.
class PrefabTest : public DataTest {
protected:
    PrefabTest() { assets.Write("prefabs/Zombie.json", kZombie); }
};

// The scene entry gives only an id and a path, so each value checked here has to come from the
// prefab file.
TEST_F(PrefabTest, InstancesKeepThePrefabUnlessOverridden) {
    auto roots = Read(SceneText(R"({"id": 10, "prefab": "prefabs/Zombie"})"));
    const SceneObject& zombie = *roots[0];
    EXPECT_EQ(zombie.Name(), "Zombie") << "an instance keeps the root's name";
    EXPECT_EQ(zombie.GetTransform().LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(zombie.Get<Cup>()->capacity, 5);
    ASSERT_EQ(zombie.ChildCount(), 2u);
    EXPECT_EQ(zombie.Child(0).Child(0).Name(), "Eye");
}

// An override finds its object by name ("Head"), by id (3) or by a list of ids ([4]), and one
// without "object" means the root. The root's own name, position and active flag are written
// straight on the instance entry instead.
TEST_F(PrefabTest, OverridesApplyToTheRootInnerObjectsAndComponents) {
    auto roots = Read(SceneText(R"(
        {"id": 10, "prefab": "prefabs/Zombie", "name": "Left", "position": [5, 0, 0], "active": false,
         "components": [{"type": "Counter", "count": 9}],
         "children": [{"id": 11, "name": "Hat"}],
         "overrides": [
           {"component": "Cup", "capacity": 8},
           {"object": "Head", "component": "Cup", "enabled": false, "label": "bald"},
           {"object": 3, "name": "Glass eye", "layer": 4, "components": [{"type": "Cup"}]},
           {"object": "Arm", "active": false, "children": [{"id": 12, "name": "Hand"}]},
           {"object": [4], "component": "Counter", "count": 7}]})"));
    const SceneObject& zombie = *roots[0];
    EXPECT_EQ(zombie.Name(), "Left");
    EXPECT_EQ(zombie.GetTransform().LocalPosition(), Vector3(5, 0, 0));
    EXPECT_FALSE(zombie.ActiveSelf());
    EXPECT_EQ(zombie.Get<Cup>()->capacity, 8);
    EXPECT_EQ(zombie.Get<Counter>()->count, 9) << "an added component";
    // Two children from the prefab plus the added Hat make three, which puts Hat at index 2.
    ASSERT_EQ(zombie.ChildCount(), 3u);
    EXPECT_EQ(zombie.Child(2).Name(), "Hat") << "added children come after the prefab's";

    const SceneObject& head = zombie.Child(0);
    EXPECT_FALSE(head.Get<Cup>()->Enabled());
    EXPECT_EQ(head.Get<Cup>()->label, "bald");
    const SceneObject& eye = head.Child(0);
    EXPECT_EQ(eye.Name(), "Glass eye");
    EXPECT_EQ(eye.Layer(), 4);
    // Eye has no components in the prefab, so this Cup can only come from the override's own
    // components list.
    EXPECT_NE(eye.Get<Cup>(), nullptr);
    const SceneObject& arm = zombie.Child(1);
    EXPECT_FALSE(arm.ActiveSelf());
    EXPECT_EQ(arm.Child(0).Name(), "Hand");
    // Arm's Counter goes from the prefab's 2 to 7. It is a different component from the Counter
    // with 9 that was added to the root.
    EXPECT_EQ(arm.Get<Counter>()->count, 7);

    // The cached prefab itself is untouched.
    auto prefab = resources.Load<Prefab>("prefabs/Zombie");
    // The prefab still has capacity 5 and two children, while the instance has 8 and three, so the
    // overrides were applied to a copy.
    EXPECT_EQ(prefab->Root().Get<Cup>()->capacity, 5);
    EXPECT_EQ(prefab->Root().ChildCount(), 2u);
}

// In an id path the first id picks an object of the scene and the next one is looked up inside
// that object's prefab. So [20, 3] is the Eye of the second zombie, and [10, 2] is the Head of the
// first.
TEST_F(PrefabTest, ReferencesInsideAnInstancePointAtItsOwnCopies) {
    auto roots = Read(SceneText(R"(
        {"id": 10, "prefab": "prefabs/Zombie"},
        {"id": 20, "prefab": "prefabs/Zombie"},
        {"id": 30, "name": "Watcher", "components": [
           {"type": "Cup", "target": {"object": [20, 3]}, "partner": {"object": [10, 2], "component": "Cup"}}]})"));
    for (int i = 0; i < 2; ++i) {
        const SceneObject& zombie = *roots[i];
        const Cup& cup = *zombie.Get<Cup>();
        // Both instances are made from the same text, where the target is just id 2. Comparing
        // addresses shows that each got its own Head, not the prefab's or the other instance's.
        EXPECT_EQ(cup.target.Get(), &zombie.Child(0)) << "instance " << i;
        EXPECT_EQ(cup.pingable.Get(), zombie.Child(1).Get<Counter>()) << "instance " << i;
    }
    const Cup& watcher = *roots[2]->Get<Cup>();
    EXPECT_EQ(watcher.target.Get(), &roots[1]->Child(0).Child(0)) << "an id path into an instance";
    EXPECT_EQ(watcher.partner.Get(), roots[0]->Child(0).Get<Cup>());
}

// Each level of nesting adds one id to the path. From the scene, [1, 3, 3] goes through the Horde
// instance to Second and then to its Eye. Inside Horde.json the scene's id is left out, so [3, 2]
// is Second's Head.
TEST_F(PrefabTest, PrefabsWithinPrefabs) {
    assets.Write("prefabs/Horde.json", PrefabText(R"(
        {"id": 1, "name": "Horde", "components": [{"type": "Cup", "target": {"object": [3, 2]}}],
         "children": [
           {"id": 2, "prefab": "prefabs/Zombie", "name": "First"},
           {"id": 3, "prefab": "prefabs/Zombie", "name": "Second", "overrides": [{"object": "Head/Eye", "name": "Blind"}]}]})"));
    auto roots = Read(SceneText(R"(
        {"id": 1, "prefab": "prefabs/Horde", "overrides": [{"object": [2, 4], "component": "Counter", "count": 11}]},
        {"id": 2, "name": "Pointer", "components": [{"type": "Cup", "target": {"object": [1, 3, 3]}}]})"));
    const SceneObject& horde = *roots[0];
    const SceneObject& second = horde.Child(1);
    EXPECT_EQ(horde.Get<Cup>()->target.Get(), &second.Child(0));
    EXPECT_EQ(second.Child(0).Child(0).Name(), "Blind");
    // The scene's override [2, 4] passes through two prefabs, to First and then to its Arm, and
    // turns the count of 2 from Zombie.json into 11.
    EXPECT_EQ(horde.Child(0).Child(1).Get<Counter>()->count, 11);
    EXPECT_EQ(roots[1]->Get<Cup>()->target.Get(), &second.Child(0).Child(0));
}

TEST_F(PrefabTest, CopiesMadeAtRunTimeRemapTheirReferences) {
    auto prefab = resources.Load<Prefab>("prefabs/Zombie");
    ASSERT_NE(prefab, nullptr);
    world.Scenes().CreateScene("Main");
    SceneObject& first = world.Instantiate(prefab->Root());
    SceneObject& second = world.Instantiate(prefab->Root());
    // A plain copy of the pointers would leave both targets at the prefab's own Head. Each copy is
    // therefore compared with its own child.
    EXPECT_EQ(first.Get<Cup>()->target.Get(), &first.Child(0));
    EXPECT_EQ(second.Get<Cup>()->target.Get(), &second.Child(0));
    EXPECT_EQ(second.Get<Cup>()->pingable.Get(), second.Child(1).Get<Counter>());
}

// The call in the prefab targets id 2, the Bell. Renaming that child in the second instance makes
// the log tell which copy was reached.
TEST_F(PrefabTest, AddedCallsReachTheInstance) {
    assets.Write("prefabs/Button.json", PrefabText(R"(
        {"id": 1, "name": "Button", "components": [{"type": "Cup", "onFull": [
           {"target": {"object": 2}, "component": "Cup", "method": "Fill"}]}],
         "children": [{"id": 2, "name": "Bell", "components": [{"type": "Cup"}]}]})"));
    auto roots = Read(SceneText(R"({"id": 1, "prefab": "prefabs/Button", "name": "Ok"},
                                   {"id": 2, "prefab": "prefabs/Button", "name": "Cancel",
                                    "overrides": [{"object": "Bell", "name": "Gong"}]})"));
    // The second instance is invoked first, so the expected order, Gong before Bell, can't come
    // from the order in which the instances were read.
    roots[1]->Get<Cup>()->onFull.Invoke();
    roots[0]->Get<Cup>()->onFull.Invoke();
    EXPECT_THAT(Calls(), ElementsAre("Gong.Fill()", "Bell.Fill()"));
}

} // namespace
} // namespace platform::testing

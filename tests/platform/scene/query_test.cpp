// Component lookups on an object, in its hierarchy and across the loaded scenes.
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the lookup, so the ElementsAre checks below test order as well as membership.
// Each pointer is dereferenced, so the list must hold no nulls.
std::vector<std::string> Labels(const std::vector<Recorder*>& found) {
    std::vector<std::string> labels;
    for (const Recorder* recorder : found) labels.push_back(recorder->label);
    return labels;
}

// Root(R) { A(a1, a2:Special) { A1(inactive: a3) }, B(b) }
class SceneQueries : public SceneTest {
protected:
    // The base fixture has already built the world and its scene, and root is initialised before
    // this body runs. The Recorder "r" is added last, after the whole tree below it, yet the tests
    // expect it first. That tells hierarchy order apart from the order of adding.
    SceneQueries() {
        SceneObject& a = root.CreateChild("A");
        a.Add<Recorder>("a1");
        a.Add<SpecialRecorder>("a2");
        SceneObject& inactive = a.CreateChild("A1");
        inactive.Add<Recorder>("a3");
        // Only the object is switched off; a3 stays attached and can still be reached by asking
        // for inactive objects or by going to A1 directly.
        inactive.SetActive(false);
        root.CreateChild("B").Add<Recorder>("b");
        root.Add<Recorder>("r");
    }
    SceneObject& root = scene.CreateObject("Root");
};

// An object's own components come first, in the order they were added, then each child's subtree.
// With inactive objects included, a3 therefore falls between A's own a2 and B's b.
TEST_F(SceneQueries, InChildrenIsPreOrderAndSkipsInactiveUnlessAsked) {
    EXPECT_THAT(Labels(root.FindAllInChildren<Recorder>()), ElementsAre("r", "a1", "a2", "b"));
    EXPECT_THAT(Labels(root.FindAllInChildren<Recorder>(true)), ElementsAre("r", "a1", "a2", "a3", "b"));
    EXPECT_EQ(root.FindInChildren<SpecialRecorder>()->label, "a2");
    SceneObject& inactive = *root.Child(0).FindChild("A1");
    // The starting object gets no exception: a lookup that begins at an inactive object finds
    // nothing there unless inactive ones are asked for.
    EXPECT_EQ(inactive.FindInChildren<Recorder>(), nullptr);
    EXPECT_EQ(inactive.FindInChildren<Recorder>(true)->label, "a3");
}

// Get and GetAll look at one object alone, so a3 on the child A1 is not in A's list.
// SpecialRecorder counts as a Recorder, which is why a2 is.
TEST_F(SceneQueries, OnTheObjectMatchesDerivedTypesAndWorksWhileInactive) {
    SceneObject& a = root.Child(0);
    EXPECT_THAT(Labels(a.GetAll<Recorder>()), ElementsAre("a1", "a2"));
    EXPECT_EQ(a.Get<SpecialRecorder>()->label, "a2");
    EXPECT_EQ(a.Get<PingCounter>(), nullptr);
    // Unlike the hierarchy lookups, Get takes no notice of the object being inactive.
    EXPECT_EQ(a.FindChild("A1")->Get<Recorder>()->label, "a3");
    // Nothing in the fixture adds a Transform; an object has one from the start.
    EXPECT_NE(a.Get<Transform>(), nullptr);
}

TEST_F(SceneQueries, InParentsStartsWithTheObjectItself) {
    SceneObject& b = *root.FindChild("B");
    EXPECT_EQ(b.FindInParents<Recorder>()->label, "b");
    // The way up from B is B, then Root. The only SpecialRecorder sits on the sibling A, which is
    // not on that path.
    EXPECT_EQ(b.FindInParents<SpecialRecorder>(), nullptr);
    SceneObject& inactive = *root.Child(0).FindChild("A1");
    SceneObject& leaf = inactive.CreateChild("Leaf");
    // Leaf has no Recorder, A1 is inactive and so a3 is passed over, and A is next. A holds both
    // a1 and a2, and the first one added is the answer.
    EXPECT_EQ(leaf.FindInParents<Recorder>(), root.Child(0).Get<Recorder>()) << "inactive ancestors are skipped";
    EXPECT_EQ(leaf.FindInParents<Recorder>(true)->label, "a3");
}

// Pingable is not a Component and RegisterTestTypes never mentions it, yet a lookup by it reaches
// the PingCounter. The count of 2 differs from the default 0, so the call is seen to arrive at
// this very component.
TEST_F(SceneQueries, InterfacesAreFoundLikeBaseClasses) {
    root.FindChild("B")->Add<PingCounter>().count = 2;
    Pingable* found = root.FindInChildren<Pingable>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Pings(), 2);
}

TEST_F(SceneQueries, SceneWideLookupsSeeActiveObjectsOfAllRunningScenes) {
    world.Scenes().Catalog().Add({"Other", 2, [](Scene& other) {
                                      other.CreateObject("B").Add<Recorder>("other b");
                                      other.CreateObject("Hidden").SetActive(false);
                                  }});
    world.Scenes().LoadNow("Other");
    // Keeping the object moves it into the persistent scene, as the last check confirms. Its
    // component is therefore listed after those of the other scenes.
    world.KeepAcrossLoads(world.Scenes().ActiveScene()->CreateObject("Kept").Add<Recorder>("kept").Object());

    EXPECT_THAT(Labels(world.FindAll<Recorder>()), ElementsAre("r", "a1", "a2", "b", "other b", "kept"));
    EXPECT_EQ(world.FindFirst<SpecialRecorder>()->label, "a2");
    EXPECT_EQ(world.FindObject("B"), root.FindChild("B")) << "the first in lookup order";
    EXPECT_EQ(world.FindObject("A1"), nullptr) << "inactive";
    EXPECT_EQ(world.FindObject("Hidden"), nullptr);
    EXPECT_EQ(world.FindObject("Kept")->GetScene(), &world.Scenes().Persistent());
}

// Scene-wide lookups keep per-type lists between calls: each change below must show in the
// very next lookup, in hierarchy order.
TEST_F(SceneQueries, SceneWideLookupsFollowChangesBetweenCalls) {
    // These references are taken before the first step because the steps move the objects about,
    // after which the paths used here no longer lead to them.
    SceneObject& a = root.Child(0);
    SceneObject& inactive = *a.FindChild("A1");
    SceneObject& b = *root.FindChild("B");
    // The steps build on each other, so their order matters. Once A1 leaves Root it becomes a
    // top-level object after Root and takes B along; putting A under B then gives r, a3, b, a1,
    // a2. Disabling a2 does not hide it, while Destroy hides it at once, before any frame has run.
    // The last step destroys B with A beneath it, so no later step may use a or b.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> steps = {
        {[] {}, {"r", "a1", "a2", "b"}},
        {[&] { inactive.SetActive(true); }, {"r", "a1", "a2", "a3", "b"}},
        {[&] { a.SetActive(false); }, {"r", "b"}},
        {[&] { a.SetActive(true); }, {"r", "a1", "a2", "a3", "b"}},
        {[&] { b.SetParent(&inactive); }, {"r", "a1", "a2", "a3", "b"}},
        {[&] { inactive.SetParent(nullptr); }, {"r", "a1", "a2", "a3", "b"}},
        {[&] { a.SetParent(&b); }, {"r", "a3", "b", "a1", "a2"}},
        {[&] { a.Get<SpecialRecorder>()->SetEnabled(false); }, {"r", "a3", "b", "a1", "a2"}},
        {[&] { a.Get<SpecialRecorder>()->Destroy(); }, {"r", "a3", "b", "a1"}},
        {[&] { a.Add<Recorder>("a4"); root.Add<SpecialRecorder>("r2"); }, {"r", "r2", "a3", "b", "a1", "a4"}},
        {[&] { a.Get<Recorder>()->Destroy(); }, {"r", "r2", "a3", "b", "a4"}},
        {[&] { world.RunFrame(); }, {"r", "r2", "a3", "b", "a4"}},
        {[&] { b.DestroyImmediate(); }, {"r", "r2", "a3"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_THAT(Labels(world.FindAll<Recorder>()), ::testing::ElementsAreArray(steps[i].second)) << "step " << i;
        // The first match must agree with the front of the full list after each change. Every step
        // leaves at least one Recorder, so the pointer is not null here.
        EXPECT_EQ(world.FindFirst<Recorder>()->label, steps[i].second.front()) << "step " << i;
    }
    // a2 was destroyed on the way, which leaves r2 as the answer.
    EXPECT_THAT(Labels(std::vector<Recorder*>{world.FindFirst<SpecialRecorder>()}), ElementsAre("r2"));
}

// Objects without hooks come and go without renumbering the hierarchy; lookups of them and of
// the others must still come in pre-order, and hooked components added among them run in it.
TEST_F(SceneQueries, LookupsAndPassesStayInPreOrderAsObjectsWithoutHooksComeMoveAndGo) {
    SceneObject& a = root.Child(0);
    SceneObject& b = *root.FindChild("B");
    // Adds a child with a PingCounter, a component that overrides no hooks, and uses the count as
    // its mark in the expected lists.
    auto counter = [](SceneObject& parent, const char* name, int count) -> SceneObject& {
        SceneObject& made = parent.CreateChild(name);
        made.Add<PingCounter>().count = count;
        return made;
    };
    auto counts = [&] {
        std::vector<int> found;
        for (const PingCounter* c : world.FindAll<PingCounter>()) found.push_back(c->count);
        return found;
    };
    // Set by the third step and used by later steps and after the loop, so the steps cannot be
    // reordered freely.
    SceneObject* p2 = nullptr;
    // Each step starts from the tree the one before it left. P1 is made after P3 but sits under A,
    // which precedes B, hence 1, 3. Moving P2 under B puts it behind P3, giving 1, 3, 2, 4. P5 is
    // a child of P2 and follows it directly.
    const std::vector<std::pair<std::function<void()>, std::vector<int>>> steps = {
        {[&] { counter(b, "P3", 3); }, {3}},
        {[&] { counter(a, "P1", 1); }, {1, 3}},
        {[&] { p2 = &counter(a, "P2", 2); counter(root, "P4", 4); }, {1, 2, 3, 4}},
        {[&] { p2->SetParent(&b); }, {1, 3, 2, 4}},
        {[&] { root.FindChild("P4")->DestroyImmediate(); counter(*p2, "P5", 5); }, {1, 3, 2, 5}},
        {[&] { a.FindChild("P1")->Destroy(); world.RunFrame(); }, {3, 2, 5}},
        {[&] { counter(a, "P0", 0); }, {0, 3, 2, 5}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_THAT(counts(), ::testing::ElementsAreArray(steps[i].second)) << "step " << i;
        // None of the steps touches a Recorder, so this list must stay the same throughout.
        EXPECT_THAT(Labels(world.FindAll<Recorder>()), ElementsAre("r", "a1", "a2", "b")) << "step " << i;
    }
    // A hooked component under objects added without hooks runs in pre-order with the others.
    p2->Add<Recorder>("p2");
    // P0 is A's last child, so p0 comes after a1 and a2 and before b. P2 is below B, so p2 comes
    // after b.
    a.FindChild("P0")->Add<Recorder>("p0");
    EXPECT_THAT(Labels(world.FindAll<Recorder>()), ElementsAre("r", "a1", "a2", "p0", "b", "p2"));
    // The constructor and the RunFrame among the steps have already recorded events; without
    // clearing, the frames collected below would include earlier ones.
    Events().clear();
    world.RunFrame();
    std::vector<std::string> frames;
    for (const std::string& event : Events())
        if (event.ends_with(".frame")) frames.push_back(event.substr(0, event.find('.')));
    EXPECT_THAT(frames, ElementsAre("r", "a1", "a2", "p0", "b", "p2"));
}

// The per-type lists serve every world: a lookup in one world must not leave a list looking
// sorted while another world's new objects in it have no numbers yet.
TEST_F(SceneQueries, ALookupInAnotherWorldLeavesThisWorldsNewObjectsToBeOrdered) {
    SceneObject& a = root.Child(0);
    root.CreateChild("P2").Add<PingCounter>().count = 2;
    // This lookup orders the list while P2 is its one entry, so P1 joins a list that has already
    // been sorted once.
    ASSERT_EQ(world.FindAll<PingCounter>().size(), 1u);
    a.CreateChild("P1").Add<PingCounter>().count = 1;  // before P2 in pre-order, listed after it
    World other;
    other.Scenes().CreateScene("Other").CreateObject("Q").Add<PingCounter>().count = 9;
    // The result holds Q alone: a lookup returns the components of its own world even though the
    // lists are shared.
    EXPECT_EQ(other.FindAll<PingCounter>().size(), 1u);
    std::vector<int> found;
    for (const PingCounter* c : world.FindAll<PingCounter>()) found.push_back(c->count);
    EXPECT_THAT(found, ElementsAre(1, 2));
}

TEST_F(SceneQueries, CreationHooksOfALoadingSceneFindObjectsNotWokenYet) {
    std::vector<std::string> seen;
    world.Scenes().Catalog().Add({"Other", 2, [&](Scene& other) {
                                      Recorder& first = other.CreateObject("First").Add<Recorder>("first");
                                      // The action is set after Add has returned, and it still
                                      // runs. While a scene is being built its creation hooks wait
                                      // until the builder is done, so "second" already exists when
                                      // this one looks.
                                      first.on_created = [&](Recorder&) { seen = Labels(world.FindAll<Recorder>()); };
                                      other.CreateObject("Second").Add<Recorder>("second");
                                  }});
    // The load is additive, so the objects of Main stay and come first in the list.
    world.Scenes().LoadNow("Other", LoadMode::Additive);
    EXPECT_THAT(seen, ElementsAre("r", "a1", "a2", "b", "first", "second"));
}

// A1 comes before B in the hierarchy, so a lookup that counted inactive objects would return A1
// here instead of B.
TEST_F(SceneQueries, TagsMatchExactlyAndTheDefaultTagMatchesNoAuthoredTag) {
    root.FindChild("B")->SetTag("MainCamera");
    root.Child(0).FindChild("A1")->SetTag("MainCamera");  // inactive: never found
    EXPECT_EQ(world.FindWithTag("MainCamera"), root.FindChild("B"));
    EXPECT_THAT(world.FindAllWithTag("MainCamera"), ElementsAre(root.FindChild("B")));
    EXPECT_THAT(world.FindAllWithTag(""), IsEmpty());
    EXPECT_FALSE(root.CompareTag(""));
    EXPECT_EQ(root.Tag(), kUntagged);
}

// Both ends just outside the range are refused, and a refused call leaves the layer as it was,
// here 31.
TEST_F(SceneQueries, LayersAreZeroToThirtyOne) {
    root.SetLayer(31);
    EXPECT_EQ(root.Layer(), 31);
    EXPECT_THROW(root.SetLayer(32), std::out_of_range);
    EXPECT_THROW(root.SetLayer(-1), std::out_of_range);
    EXPECT_EQ(root.Layer(), 31);
}

TEST_F(SceneQueries, ChildAccessOutOfRangeIsAnError) {
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.Child(1).Name(), "B");
    // Root has children at 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(root.Child(2), std::out_of_range);
    EXPECT_EQ(root.FindChild("A1"), nullptr) << "direct children only";
}

// A component is shown with its object's name, not with the Recorder's own label: the one labelled
// "r" reads "Root (Recorder)".
TEST_F(SceneQueries, TextFormNamesObjectAndType) {
    EXPECT_EQ(root.LogName(), "Root (SceneObject)");
    EXPECT_EQ(root.Get<Recorder>()->LogName(), "Root (Recorder)");
    EXPECT_EQ(root.Child(0).Get<SpecialRecorder>()->LogName(), "A (SpecialRecorder)");
    EXPECT_EQ(root.GetTransform().LogName(), "Root (Transform)");
}

} // namespace
} // namespace platform::testing

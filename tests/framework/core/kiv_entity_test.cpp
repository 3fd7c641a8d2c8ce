/*
 * Covers how entities enter and leave the static KivEngine and how its node lists follow. A test
 * builds objects in its own world through Make, registers their entities, and reads the list that
 * GetNodes returns; the engine keeps that list in step as entities and their components come and
 * go. The engine outlives each test, so the fixture takes the remaining entities out and releases
 * the node families at the end. A system run by a KivScenario walks the same lists, and the final
 * test takes the node pool on its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/kiv_node_pool.h"
#include "framework/core/core_types.h"
#include "framework/core/kiv_engine.h"
#include "framework/core/kiv_simple_system.h"
#include "platform/log/capture.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace Kivhold::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Health : public platform::Component {
public:
    // The system test gives each entity its own number here, so the recorded values show the order
    // of the walk.
    int value = 10;
};
class Speed : public platform::Component {};
class FastSpeed : public Speed {};

using HealthNode = KivNode<Health>;
using MoverNode = KivNode<Health, Speed>;

// The type registry is global, so the static initialiser makes these registrations once, however
// many fixtures call in. FastSpeed names Speed as its base, the relation that the tests on derived
// types are about.
void RegisterTypes() {
    static const bool done = [] {
        RegisterCoreTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<Health>("KivTestHealth");
        types.AddComponentType<Speed>("KivTestSpeed");
        types.AddComponentType<FastSpeed, Speed>("KivTestFastSpeed");
        return true;
    }();
    (void)done;
}

// Names of the entities' objects in the list, first to last.
template <class T>
std::vector<std::string> Names(const KivNodeList<T>& aNodes) {
    std::vector<std::string> names;
    // The order of the result is the order of the list, which the ElementsAre checks rely on.
    for (int i = 0; i < aNodes.Count(); ++i) names.push_back(aNodes[i].Entity()->Object().Name());
    return names;
}

class EntityTest : public ::testing::Test {
protected:
    EntityTest() { RegisterTypes(); }
    // Whatever stays registered here would be seen by the next test. The body of a destructor runs
    // before the members are destroyed, so the world and its entities still exist while they are
    // taken out of the engine.
    ~EntityTest() override {
        while (!KivEngine::Entities().empty()) KivEngine::RemoveEntity(KivEngine::Entities().back());
        // The template argument names the family, so null will do where no list is at hand.
        KivEngine::ReleaseNodes<HealthNode>(nullptr);
        KivEngine::ReleaseNodes<MoverNode>(nullptr);
    }

    // An object with an entity and the given components.
    template <class... Cs>
    KivEntity& Make(const std::string& aName, platform::SceneObject* aParent = nullptr) {
        // With a parent the new object goes below it, which is how the hierarchy test builds its
        // tree; otherwise it is made directly in the scene.
        platform::SceneObject& object = aParent ? aParent->CreateChild(aName) : scene.CreateObject(aName);
        // The entity goes on first, then the fold adds the components from left to right. They are
        // added through the object, and nothing is registered here: that is left to the test, so
        // it can choose the moment.
        KivEntity& entity = object.Add<KivEntity>();
        (object.Add<Cs>(), ...);
        return entity;
    }

    // Declared before scene, whose initialiser uses it: members are initialised in the order of
    // declaration.
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Main");
};

// early is registered before the list is asked for and late after it, so both the first filling
// and a later update are covered. lacking has no Speed and stays out. late has a FastSpeed, which
// fills the Speed slot of its node.
TEST_F(EntityTest, FamilyHoldsEntitiesWithEveryComponentRegisteredBeforeOrAfter) {
    KivEntity& early = Make<Health, Speed>("early");
    KivEntity& lacking = Make<Health>("lacking");
    KivEngine::AddEntity(&early);
    KivEngine::AddEntity(&lacking);
    auto movers = KivEngine::GetNodes<MoverNode>();
    KivEntity& late = Make<Health, FastSpeed>("late");
    KivEngine::AddEntity(&late);
    EXPECT_THAT(Names(*movers), ElementsAre("early", "late"));
    EXPECT_EQ(movers->FirstOrNull()->Component1(), early.Get<Health>());
    EXPECT_EQ(movers->LastOrNull()->Component2(), late.Get<Speed>());
    EXPECT_EQ(movers->FirstOrNull()->Entity(), &early);
    EXPECT_EQ(KivEngine::GetNodes<MoverNode>(), movers);  // shared
    EXPECT_TRUE(early.IsAddedToEngine);

    KivEngine::RemoveEntity(&early);
    EXPECT_THAT(Names(*movers), ElementsAre("late"));
    EXPECT_FALSE(early.IsAddedToEngine);
}

// The changes go through the entity itself, and the lists must follow without another call to the
// engine.
TEST_F(EntityTest, ComponentChangesThroughTheEntityUpdateFamilies) {
    KivEntity& entity = Make<Health, Speed>("e");
    KivEngine::AddEntity(&entity);
    auto movers = KivEngine::GetNodes<MoverNode>();
    auto healthy = KivEngine::GetNodes<HealthNode>();

    entity.Remove<Speed>();
    EXPECT_EQ(movers->Count(), 0);
    EXPECT_EQ(healthy->Count(), 1);  // its node type does not hold Speed

    // The entity is still registered, so having both components again is enough to bring its node
    // back. The node must hold the new Speed and not the one removed above.
    Speed& again = entity.Add<Speed>();
    ASSERT_EQ(movers->Count(), 1);
    EXPECT_EQ(movers->FirstOrNull()->Component2(), &again);

    // Both node types hold Health, so this one removal empties both lists.
    entity.Remove<Health>();
    EXPECT_EQ(movers->Count(), 0);
    EXPECT_EQ(healthy->Count(), 0);
    EXPECT_EQ(entity.Remove<Health>(), nullptr);  // already gone: nothing happens
}

// Get matches derived types, so a node's Speed slot may hold a FastSpeed: the node must leave
// when that instance goes, whichever type the removal names, and stay when another one goes.
TEST_F(EntityTest, RemovingTheHeldComponentDropsTheNodeWhateverTypeMatched) {
    struct Case {
        const char* name;
        bool plainSpeedFirst;  // a plain Speed added before the FastSpeed fills the slot
        bool removeTheFast;    // else the plain one
        bool nodeStays;
    };
    // The Speed slot takes the first match in the order of adding. In the first and third rows
    // that is the FastSpeed, so removing it drops the node and removing the plain one does not. In
    // the second row the plain Speed fills the slot, and the node outlasts the removal of the
    // FastSpeed.
    const Case cases[] = {
        {"derived in the slot, removed", false, true, false},
        {"plain in the slot, the other derived one removed", true, true, true},
        {"derived in the slot, another plain one removed", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KivEntity& entity = Make<Health>("e");
        if (c.plainSpeedFirst) entity.Object().Add<Speed>();
        entity.Object().Add<FastSpeed>();
        if (!c.plainSpeedFirst) entity.Object().Add<Speed>();
        KivEngine::AddEntity(&entity);
        auto movers = KivEngine::GetNodes<MoverNode>();
        // Kept to compare after the removal: a node that stays must still hold this very instance.
        Speed* held = movers->FirstOrNull()->Component2();
        std::vector<std::string> removed;
        // The type reported must be that of the instance removed, although Remove is given a Speed
        // pointer in every row.
        entity.EventComponentRemoved.Add([&](KivEntity*, std::type_index aType) {
            removed.push_back(aType == typeid(FastSpeed) ? "FastSpeed" : "Speed");
        });

        // Stored as a Speed pointer, like plain below, so the call to Remove sees the same static
        // type for both and only the instance tells them apart.
        Speed* fast = entity.Get<FastSpeed>();
        Speed* plain = nullptr;
        // Get<Speed> may return the FastSpeed, so the plain one is searched for by its exact
        // dynamic type.
        for (std::size_t i = 0; i < entity.Object().ComponentCount(); ++i)
            if (typeid(entity.Object().ComponentAt(i)) == typeid(Speed)) plain = static_cast<Speed*>(&entity.Object().ComponentAt(i));
        entity.Remove(c.removeTheFast ? fast : plain);

        EXPECT_THAT(removed, ElementsAre(c.removeTheFast ? "FastSpeed" : "Speed"));
        ASSERT_EQ(movers->Count(), c.nodeStays ? 1 : 0);
        if (c.nodeStays) {
            EXPECT_EQ(movers->FirstOrNull()->Component2(), held);
            EXPECT_FALSE(held->IsGone());
        }
        // Clears the engine, the scene and the family, so the next row starts with a new entity
        // and a newly made list.
        KivEngine::RemoveEntity(&entity);
        entity.Object().DestroyImmediate();
        KivEngine::ReleaseNodes<MoverNode>(nullptr);
    }
}

// Registering twice (two loads of one hierarchy, or a plain second call) keeps one copy: a
// second would outlive the entity, and the next family to be made would read it.
TEST_F(EntityTest, RegisteringAnEntityTwiceKeepsOneCopy) {
    KivEntity& entity = Make<Health>("e");
    int addedEvents = 0;
    entity.EventAddedToEngine.Add([&](KivEntity*) { ++addedEvents; });
    KivEngine::AddEntity(&entity);
    // The second registration uses the overload that takes an object; false leaves its children
    // out.
    KivEngine::AddEntity(entity.Object(), false);
    EXPECT_EQ(KivEngine::Entities().size(), 1u);
    EXPECT_EQ(addedEvents, 1);

    // Destroying the object is what takes the entity out. The HealthNode family is first made
    // after that, so a copy left behind in the engine would show up in its count.
    entity.Object().DestroyImmediate();
    EXPECT_THAT(KivEngine::Entities(), IsEmpty());
    EXPECT_EQ(KivEngine::GetNodes<HealthNode>()->Count(), 0);

    // Once removed it may come back.
    KivEntity& again = Make<Health>("again");
    KivEngine::AddEntity(&again);
    KivEngine::RemoveEntity(&again);
    KivEngine::AddEntity(&again);
    EXPECT_EQ(KivEngine::Entities().size(), 1u);
}

// The entity has a FastSpeed and no plain Speed. Asked for by typeid, Speed still finds it, while
// the missing Health gives false and null.
TEST_F(EntityTest, HasAndGetByTypeMatchDerivedTypes) {
    KivEntity& entity = Make<FastSpeed>("e");
    EXPECT_TRUE(entity.Has(typeid(Speed)));
    EXPECT_TRUE(entity.Has(typeid(FastSpeed)));
    EXPECT_FALSE(entity.Has(typeid(Health)));
    EXPECT_EQ(entity.Get(typeid(Speed)), entity.Get<FastSpeed>());
    EXPECT_EQ(entity.Get(typeid(Health)), nullptr);
}

// Each handler notes the count at the moment it is called: 0 for the addition and 1 for the
// removal. A handler must therefore not look for an added node in the list yet, and can still find
// a removed one there.
TEST_F(EntityTest, NodeListEventsComeBeforeTheChange) {
    auto healthy = KivEngine::GetNodes<HealthNode>();
    std::vector<std::string> seen;
    // Both handlers refer to locals of this test. The entity is removed before the body ends,
    // because a removal in the fixture's destructor would come after those locals are gone.
    healthy->EventNodeAdded.Add([&](HealthNode*) { seen.push_back("added at " + std::to_string(healthy->Count())); });
    healthy->EventNodeRemoved.Add([&](HealthNode*) { seen.push_back("removed at " + std::to_string(healthy->Count())); });
    KivEntity& entity = Make<Health>("e");
    KivEngine::AddEntity(&entity);
    KivEngine::RemoveEntity(&entity);
    EXPECT_THAT(seen, ElementsAre("added at 0", "removed at 1"));
}

// Locks nest, so two calls to Lock need two to Unlock. Until the last one the list keeps what it
// had, here a, and the waiting changes are then made together: b comes in and a goes out.
TEST_F(EntityTest, LockedNodeListReplaysAfterTheLastUnlock) {
    auto healthy = KivEngine::GetNodes<HealthNode>();
    KivEntity& a = Make<Health>("a");
    KivEntity& b = Make<Health>("b");
    KivEngine::AddEntity(&a);
    healthy->Lock();
    healthy->Lock();
    KivEngine::AddEntity(&b);
    KivEngine::RemoveEntity(&a);
    healthy->Unlock();
    EXPECT_THAT(Names(*healthy), ElementsAre("a"));
    healthy->Unlock();
    EXPECT_THAT(Names(*healthy), ElementsAre("b"));
    EXPECT_FALSE(healthy->IsLocked());
}

// GetNodes hands the same list to everyone who asks for one node type, so releasing it through
// second also cuts off first. That list can still be read, but entities registered later no longer
// reach it.
TEST_F(EntityTest, ReleasedFamilyStopsUpdatingEverySharedList) {
    auto first = KivEngine::GetNodes<HealthNode>();
    auto second = KivEngine::GetNodes<HealthNode>();
    KivEngine::ReleaseNodes(second);
    KivEntity& entity = Make<Health>("e");
    KivEngine::AddEntity(&entity);
    EXPECT_EQ(first->Count(), 0);
    // Asking again makes a fresh family that does see the entity.
    auto fresh = KivEngine::GetNodes<HealthNode>();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->Count(), 1);
}

// The node freed by the removal of first is filled again for second. A pointer to a node thus
// stands for a given entity only as long as that entity is in the list.
TEST_F(EntityTest, FamilyReusesNodesAndRaisesEngineEvents) {
    auto healthy = KivEngine::GetNodes<HealthNode>();
    KivEntity& first = Make<Health>("first");
    KivEntity& second = Make<Health>("second");
    std::vector<std::string> seen;
    // The flag changes before either event is raised, so the handlers read 1 on the way in and 0
    // on the way out.
    second.EventAddedToEngine.Add([&](KivEntity* aEntity) { seen.push_back("in " + std::to_string(aEntity->IsAddedToEngine)); });
    second.EventRemovedFromEngine.Add([&](KivEntity* aEntity) { seen.push_back("out " + std::to_string(aEntity->IsAddedToEngine)); });
    KivEngine::AddEntity(&first);
    HealthNode* node = healthy->FirstOrNull();
    KivEngine::RemoveEntity(&first);
    KivEngine::AddEntity(&second);
    // The same node object, now filled for the second entity.
    EXPECT_EQ(healthy->FirstOrNull(), node);
    EXPECT_EQ(node->Entity(), &second);
    EXPECT_EQ(node->Component1(), second.Get<Health>());
    KivEngine::RemoveEntity(&second);
    EXPECT_THAT(seen, ElementsAre("in 1", "out 0"));
}

// There is no call to RemoveEntity here: destroying the object must clear the entity from the list
// and from the engine alike.
TEST_F(EntityTest, DestroyedEntityLeavesTheEngine) {
    KivEntity& entity = Make<Health>("e");
    KivEngine::AddEntity(&entity);
    auto healthy = KivEngine::GetNodes<HealthNode>();
    entity.Object().DestroyImmediate();
    EXPECT_EQ(healthy->Count(), 0);
    EXPECT_THAT(KivEngine::Entities(), IsEmpty());
}

// AddEntitiesFromHierarchy passes over the inactive a together with its child a1, while AddEntity
// with children takes them in. Either way a parent comes before its children, and a whole branch
// before the next sibling: b, b1, then c.
TEST_F(EntityTest, HierarchyRegistration) {
    // root(e) ── a(e, inactive) ── a1(e)
    //        ├── b(e) ── b1(e)
    //        └── c(e)
    platform::SceneObject& root = Make<Health>("root").Object();
    platform::SceneObject& a = Make<Health>("a", &root).Object();
    Make<Health>("a1", &a);
    platform::SceneObject& b = Make<Health>("b", &root).Object();
    Make<Health>("b1", &b);
    Make<Health>("c", &root);
    // Only a is switched off. a1 is left out of the hierarchy walk because of its parent and not
    // because of its own flag.
    a.SetActive(false);
    auto healthy = KivEngine::GetNodes<HealthNode>();

    struct Case {
        const char* name;
        std::function<void()> add;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // b has children, so the walk recurses into it and registers b itself there.
        {"from hierarchy", [&] { KivEngine::AddEntitiesFromHierarchy(root.GetTransform()); }, {"root", "b", "b1", "c"}},
        {"by name", [&] { KivEngine::AddEntitiesFromHierarchy("root"); }, {"root", "b", "b1", "c"}},
        {"with children", [&] { KivEngine::AddEntity(root, true); }, {"root", "a", "a1", "b", "b1", "c"}},
        {"without children", [&] { KivEngine::AddEntity(root.GetTransform(), false); }, {"root"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.add();
        EXPECT_EQ(Names(*healthy), c.expected);
        // The loop after this call takes out whatever the hierarchy walk leaves, so that each row
        // starts from an empty engine.
        KivEngine::RemoveEntitiesFromHierarchy(root.GetTransform());
        while (!KivEngine::Entities().empty()) KivEngine::RemoveEntity(KivEngine::Entities().back());
    }
}

// The add and the remove each log one message for a name that is not found, and nothing gets
// registered. The capture is made first so that it catches both.
TEST_F(EntityTest, HierarchyByUnknownNameAsserts) {
    platform::console::LogCapture capture;
    KivEngine::AddEntitiesFromHierarchy("nowhere");
    KivEngine::RemoveEntitiesFromHierarchy("nowhere");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].message, "Can't find `nowhere` object on scene.");
    EXPECT_THAT(KivEngine::Entities(), IsEmpty());
}

// Notes the health value of each node it is given, and can take one entity out of the engine in
// the middle of the walk.
class Mover : public KivSimpleSystem<Health, Speed> {
public:
    std::vector<int> seen;
    KivEntity* removeOnVisit = nullptr;
    void UpdateNode(Health* aComp1, Speed*) override {
        seen.push_back(aComp1->value);
        // The exchange clears the pointer before the removal runs, so only one visit removes
        // anything.
        if (removeOnVisit) KivEngine::RemoveEntity(std::exchange(removeOnVisit, nullptr));
    }
};

// The values 1, 2 and 3 follow the order of registration, so a walk from the last node to the
// first gives 3, 2, 1.
TEST_F(EntityTest, SimpleSystemWalksNodesBackwardsAndSurvivesRemovals) {
    KivEntity& first = Make<Health, Speed>("first");
    KivEntity& second = Make<Health, Speed>("second");
    KivEntity& third = Make<Health, Speed>("third");
    first.Get<Health>()->value = 1;
    second.Get<Health>()->value = 2;
    third.Get<Health>()->value = 3;
    for (KivEntity* e : {&first, &second, &third}) KivEngine::AddEntity(e);
    KivScenario scenario("Local");
    auto mover = scenario.Add<Mover>(0);
    scenario.Execute();
    EXPECT_THAT(mover->seen, ElementsAre(3, 2, 1));

    mover->seen.clear();
    // third comes last in the list and is visited first, so its node goes while it is being
    // visited. That run must still reach 2 and 1, and the next one no longer sees 3.
    mover->removeOnVisit = &third;  // the current node
    scenario.Execute();
    EXPECT_THAT(mover->seen, ElementsAre(3, 2, 1));
    mover->seen.clear();
    scenario.Execute();
    EXPECT_THAT(mover->seen, ElementsAre(2, 1));

    // Removing the system releases the family, for everyone holding its list.
    auto shared = KivEngine::GetNodes<MoverNode>();
    scenario.Remove(mover.get());
    // third is registered again only after the release, so the shared list stays at first and
    // second: 2 and not 3.
    KivEngine::AddEntity(&third);
    EXPECT_EQ(shared->Count(), 2);
}

// Engine and Priority are the game's: the scenario orders by the priority given to Add and
// neither sets nor reads them.
TEST_F(EntityTest, SimpleSystemEngineAndPriorityAreLeftToTheGame) {
    KivEntity& entity = Make<Health, Speed>("e");
    KivEngine::AddEntity(&entity);
    KivScenario scenario("Local");
    KivScenario elsewhere("Elsewhere");
    std::vector<std::string> order;
    // Each system writes its own name for every node. There is one entity, so one run gives one
    // entry per system and the entries show who ran first. A local class cannot use the automatic
    // variables around it, hence the pointer to the vector.
    struct Named : Mover {
        std::vector<std::string>* order = nullptr;
        std::string name;
        void UpdateNode(Health*, Speed*) override { order->push_back(name); }
    };
    auto low = std::make_shared<Named>();
    auto high = std::make_shared<Named>();
    low->order = high->order = &order;
    low->name = "low";
    high->name = "high";
    low->Priority = 100;  // would run first if the scenario went by it
    low->Engine = &elsewhere;
    // The larger number given to Add runs first, so high with 1 comes before low with 0, whatever
    // the Priority field of low says.
    scenario.Add(low, 0);
    scenario.Add(high, 1);
    scenario.Execute();
    EXPECT_THAT(order, ElementsAre("high", "low"));
    EXPECT_EQ(low->Engine, &elsewhere);
    EXPECT_EQ(high->Engine, nullptr);
    EXPECT_EQ(low->Priority, 100);
    scenario.Remove(low.get());
    scenario.Remove(high.get());
}

} // namespace
} // namespace Kivhold::Core

// Nodes come from blocks the pool shares; a node handed out must stay whole after its pool
// (and its family) are gone, and nodes made in a row sit side by side.
TEST(NodePoolTest, NodesOutliveThePoolAndAreMadeSideBySide) {
    struct Node {
        int value = 0;
        double weight = 0.0;
    };
    std::vector<std::shared_ptr<Node>> kept;
    {
        // The pool ends with this inner scope, while kept still holds the nodes.
        auto pool = std::make_unique<Kivhold::Core::KivNodePool<Node>>();
        for (int i = 0; i < 3000; ++i) kept.push_back(pool->Get());
        // kept goes on sharing the node that is handed back, so the next Get can be compared with
        // it by pointer.
        pool->Add(kept.back());
        EXPECT_EQ(pool->Get(), kept.back()) << "a returned node is handed out again first";
        // Taken as bytes, the difference is a distance in bytes and not in nodes. The limit of 128
        // leaves room for more than the node's own int and double.
        const auto* first = reinterpret_cast<const std::byte*>(kept[0].get());
        const auto* second = reinterpret_cast<const std::byte*>(kept[1].get());
        EXPECT_LT(second - first, 128) << "consecutive nodes are neighbours";
    }
    // Every value is written before the first is read back, so two nodes that shared memory would
    // show up: the later write would have replaced the earlier one.
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i]->value = static_cast<int>(i);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->value, static_cast<int>(i));
}

// Pools: growth and capacity, last in first out, the order of callbacks, events and activation,
// where instances live, lookups by name and hash, and the warnings.
#include "pool_fixture.h"

#include "framework/pools/pool_name_hash.h"

namespace Kivhold::Pools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Asks each pool for six instances without returning one, so each success uses up an idle instance
// or makes a new one. GrowCount includes the instances made up front, which is why it equals the
// successful gets wherever the initial stock is used up.
TEST_F(PoolTest, GrowthAndCapacityDecideHowManyGetsSucceed) {
    struct Case {
        const char* what;
        Sizing sizing;
        int successfulGets;  // of 6 tries
        int growCount;
    };
    // In the first row two instances are made up front, the third Get grows the pool to its cap of
    // 3, and the last three tries fail. A cap of 2 under an initial size of 3 does not trim the
    // stock: it only stops growth, so three gets succeed. With growth and no limit flag,
    // maxCapacity has no effect, even when it is 1.
    const Case cases[] = {
        {"grows up to its cap", {2, true, true, 3}, 3, 3},
        {"no growth", {2, false, false, 0}, 2, 2},
        {"no growth, nothing made", {0, false, false, 0}, 0, 0},
        {"grows without a cap", {1, true, false, 0}, 6, 6},
        {"cap below the initial size", {3, true, true, 2}, 3, 3},
        {"cap ignored without the limit flag", {0, true, false, 1}, 6, 6},
    };
    for (const Case& c : cases) {
        // The rows reuse the name Boom and a lookup finds the first pool of a name, so without
        // this reset each later row would test the first row's pool.
        KivPool::Reset();
        KivPool::Add(ItemOf("Boom", c.sizing));
        KivPoolContainer& pool = *KivPool::GetContainer("Boom");
        int got = 0;
        for (int i = 0; i < 6; ++i) got += pool.Get() ? 1 : 0;
        EXPECT_EQ(got, c.successfulGets) << c.what;
        EXPECT_EQ(pool.GrowCount(), c.growCount) << c.what;
    }
    EXPECT_THAT(Warnings(), IsEmpty()) << "an exhausted pool is silent";
}

// The pool behaves as a stack. After a and b go back, b is on top and comes out first. Then c goes
// back on top of a, so the next two gets give c and a. The pool may not grow, so a null result
// proves that the stack is empty.
TEST_F(PoolTest, InstancesComeBackLastInFirstOut) {
    KivPool::Add(ItemOf("Boom", {3, false, false, 0}));
    KivPoolContainer& pool = *KivPool::GetContainer("Boom");
    KivPoolable* a = pool.Get();
    KivPoolable* b = pool.Get();
    KivPoolable* c = pool.Get();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(pool.Get(), nullptr);

    a->ReturnToPool();
    b->ReturnToPool();
    EXPECT_EQ(pool.Get(), b);
    c->ReturnToPool();
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.GrowCount(), 3) << "reuse makes nothing new";
}

TEST_F(PoolTest, CallbackThenEventThenActivation) {
    KivPool::Add(ItemOf("Boom", {1, false, false, 0}));
    KivPoolable& poolable = *KivPool::GetContainer("Boom")->Get();
    platform::SceneObject& object = poolable.Object();
    // The creation and the first Get have already recorded Spark's hooks. Clearing here makes the
    // list start at the first return.
    Seen().clear();
    auto note = [&](const std::string& what) {
        // Reads the active flag at the moment of the call, which is what shows on which side of
        // the activation change a callback or event ran.
        Seen().push_back(what + (object.ActiveSelf() ? " (active)" : " (inactive)"));
    };
    poolable.EventExtractedFromPool.Add([&] { note("extracted event"); });
    poolable.EventPlacedToPool.Add([&] { note("placed event"); });

    // The instance is in use at this point, so it is active. OnReturned gives back the poolable
    // itself, which allows the chained return. The callback is set for one return, while the two
    // events above stay subscribed for both rounds.
    poolable.OnReturned([&] { note("returned callback"); }).ReturnToPool();
    poolable.OnExtracted([&] { note("extracted callback"); });
    // With one instance and no growth, this Get can hand out nothing but the same poolable, so its
    // extracted callback is the one that runs.
    KivPool::Get("Boom");
    poolable.ReturnToPool();
    KivPool::Get("Boom");

    // On a return the callback and the event still see an active object, and deactivation comes
    // last. On extraction both see an inactive object, and activation comes last. Handlers can
    // therefore set up an instance before its OnEnabled runs. The second round has the events
    // without the callbacks.
    EXPECT_THAT(Seen(), ElementsAre("returned callback (active)", "placed event (active)", "Boom.disabled",
                                    "extracted callback (inactive)", "extracted event (inactive)", "Boom.enabled",
                                    "placed event (active)", "Boom.disabled",  // the callbacks ran once
                                    "extracted event (inactive)", "Boom.enabled"));
}

// The exception must not escape ReturnToPool. It goes to the log as an Exception entry, and the
// steps after the callback still run: the object is switched off and the instance is put back.
TEST_F(PoolTest, AThrowingCallbackStillLeavesTheInstanceInItsNewState) {
    KivPool::Add(ItemOf("Boom", {1, false, false, 0}));
    KivPoolable& poolable = *KivPool::GetContainer("Boom")->Get();
    poolable.OnReturned([] { throw std::runtime_error("callback failed"); }).ReturnToPool();
    EXPECT_FALSE(poolable.Object().ActiveSelf());
    EXPECT_THAT(log.Messages(platform::LogKind::Exception), ElementsAre(::testing::HasSubstr("callback failed")));
    // The pool holds one instance and cannot grow, so getting the same pointer proves that the
    // failed return did store it.
    EXPECT_EQ(KivPool::GetContainer("Boom")->Get(), &poolable);
}

TEST_F(PoolTest, InstancesAreNamedLikeTheTemplateAndLiveUnderTheirPoolObject) {
    platform::SceneObject& root = world.CreateObject("Pools");
    // The parent is moved away from the origin so that local and world positions differ. Instances
    // must keep the template's local (1, 2, 3) below a pool object that hangs from this root.
    root.GetTransform().SetPosition({10, 0, 0});
    // Has to come before the Adds, because each pool object is made when its item is added and is
    // placed under the parent known then.
    KivPool::SetParent(&root.GetTransform());
    KivPool::Add(ItemOf("Boom", {2, false, false, 0}));
    KivPool::Add(ItemOf("Puff", {1, false, false, 0}));

    ASSERT_EQ(root.ChildCount(), 2u);
    platform::SceneObject& boomPool = root.Child(0);
    EXPECT_EQ(boomPool.Name(), "Boom");
    EXPECT_EQ(root.Child(1).Name(), "Puff");
    ASSERT_EQ(boomPool.ChildCount(), 2u);
    for (std::size_t i = 0; i < boomPool.ChildCount(); ++i) {
        const platform::SceneObject& instance = boomPool.Child(i);
        EXPECT_EQ(instance.Name(), "Boom") << "no clone suffix";
        EXPECT_FALSE(instance.ActiveSelf()) << "idle instances are off";
        EXPECT_EQ(instance.GetTransform().LocalPosition(), (platform::Vector3{1, 2, 3})) << "the authored pose";
    }
    // The copy is renamed after it is made, so its creation hooks still see the copy's name.
    EXPECT_THAT(Seen(), ElementsAre("Boom(Clone).created", "Boom(Clone).enabled", "Boom.disabled",
                                    "Boom(Clone).created", "Boom(Clone).enabled", "Boom.disabled",
                                    "Puff(Clone).created", "Puff(Clone).enabled", "Puff.disabled"));

    // A grown instance goes to the same place.
    KivPool::Reset();
    // The reset also dropped the parent set above, so this pool object becomes a scene root. With
    // an initial size of 0, the Get has to grow the pool, which tests the parenting of an instance
    // made later on.
    KivPool::Add(ItemOf("Grown", {0, true, false, 0}));
    platform::SceneObject* grown = KivPool::Get("Grown");
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Parent()->Name(), "Grown");
    EXPECT_EQ(grown->Parent()->Parent(), nullptr) << "pools made without a parent are scene roots";
    EXPECT_TRUE(grown->ActiveSelf());
}

// The pool starts empty and may grow without limit, so each call here gets a new instance. The
// positions passed are world positions and replace the authored local (1, 2, 3).
TEST_F(PoolTest, GetPlacesTheInstanceAndGivesItsComponent) {
    KivPool::Add(ItemOf("Boom", {0, true, false, 0}));
    const platform::Quaternion turn = platform::Quaternion::FromEuler({0, 90, 0});

    platform::SceneObject* placed = KivPool::Get("Boom", platform::Vector3{4, 5, 6});
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(platform::Approximately(placed->GetTransform().Position(), {4, 5, 6}));

    platform::SceneObject* turned = KivPool::Get(PoolNameHash("Boom"), platform::Vector3{0, 1, 0}, turn);
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(platform::Approximately(turned->GetTransform().Position(), {0, 1, 0}));
    // Compares the angle between the two rotations with a small tolerance, since a quaternion
    // written and read through the transform need not match bit for bit.
    EXPECT_NEAR(platform::Angle(turned->GetTransform().Rotation(), turn), 0.0f, 1e-3f);

    Spark* spark = KivPool::Get<Spark>("Boom", platform::Vector3{7, 0, 0});
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(platform::Approximately(spark->GetTransform().Position(), {7, 0, 0}));
    EXPECT_EQ(KivPool::Get<Unused>("Boom"), nullptr) << "an instance without a T";
}

// Two pools share the name Boom with different sizing, so the results tell which one answered: the
// first has one instance and cannot grow, the second is empty and can.
TEST_F(PoolTest, LookupsFindTheFirstPoolOfANameAndWarnWithTheHashOfAnUnknownOne) {
    KivPool::Add(ItemOf("Boom", {1, false, false, 0}));
    KivPool::Add(ItemOf("Puff", {0, false, false, 0}));
    KivPool::Add(ItemOf("Boom", {0, true, false, 0}));

    EXPECT_THAT(KivPool::GetPoolNames(), ElementsAre("Boom", "Puff", "Boom"));
    KivPoolContainer* first = KivPool::GetContainer("Boom");
    EXPECT_EQ(KivPool::GetContainer(PoolNameHash("Boom")), first);
    EXPECT_EQ(first->GrowCount(), 1) << "the first Boom pool";
    EXPECT_NE(KivPool::Get("Boom"), nullptr);
    EXPECT_EQ(KivPool::Get("Boom"), nullptr) << "the first pool is exhausted; the second is not asked";
    EXPECT_EQ(KivPool::Get("Puff"), nullptr);
    // Running out is a normal result: the null gets from Boom and Puff leave no warning, unlike
    // the unknown name below.
    EXPECT_THAT(Warnings(), IsEmpty());

    EXPECT_EQ(KivPool::GetContainer("Fizz"), nullptr);
    EXPECT_EQ(KivPool::Get("Fizz"), nullptr);
    EXPECT_EQ(KivPool::Get<Spark>("Fizz"), nullptr);
    const std::string warning =
        "[Editor] KivPool ► Can't find the `" + std::to_string(PoolNameHash("Fizz")) + "` in the pool!";
    // The three Fizz lookups leave two warnings, so one of them stays silent. The text holds the
    // hash in place of the name, even though the lookups were made by name.
    EXPECT_THAT(Warnings(), ElementsAre(warning, warning));
}

TEST_F(PoolTest, PoolNamesByComponentType) {
    KivPool::Add(ItemOf("Boom", {0, false, false, 0}));
    KivPool::Add(ItemOf("Puff", {1, false, false, 0}));

    // The component type is checked on an actual instance. Boom has none yet and may not grow, but
    // one is made for the check all the same, and it counts towards GrowCount.
    EXPECT_THAT(KivPool::GetPoolNames<Spark>(), ElementsAre("Boom", "Puff"));
    EXPECT_EQ(KivPool::GetContainer("Boom")->GrowCount(), 1) << "an empty pool makes one to look at, growth or not";
    EXPECT_THAT(KivPool::GetPoolNames<Unused>(), IsEmpty());

    // The overload with a target appends to the caller's list and keeps what was in it.
    std::vector<std::string> target{"kept"};
    EXPECT_THAT(KivPool::GetPoolNames<KivPoolable>(target), ElementsAre("kept", "Boom", "Puff"));
    EXPECT_EQ(KivPool::GetContainer("Boom")->GrowCount(), 1) << "the one made stays in the pool";
    EXPECT_NE(KivPool::Get("Boom"), nullptr);
}

TEST_F(PoolTest, DebugInfoListsPoolsThatMadeInstances) {
    // Puff starts with no instances, so the first DebugInfo leaves it out. After one Get it has
    // grown by 1 and is listed in the second call, after Boom, which accounts for the three lines.
    KivPool::Add(ItemOf("Boom", {5, false, false, 0}));
    KivPool::Add(ItemOf("Puff", {0, true, false, 0}));
    KivPool::DebugInfo();
    KivPool::Get("Puff");
    KivPool::DebugInfo();
    EXPECT_THAT(log.Messages(platform::LogKind::Log),
                ElementsAre("KivPool ► Pool `Boom` grew by 5", "KivPool ► Pool `Boom` grew by 5",
                            "KivPool ► Pool `Puff` grew by 1"));
}

// The template lacks a KivPoolable, so each copy made warns about the missing component. Where a
// copy was meant to be stored as idle, the null poolable gives a second warning.
TEST_F(PoolTest, TemplatesWithoutAPoolableGiveWarningsAndNoInstances) {
    KivPool::Add(ItemOf("Rock", {1, true, false, 0}, false));
    KivPoolContainer& pool = *KivPool::GetContainer("Rock");
    EXPECT_EQ(pool.Get(), nullptr);
    // Counts copies made, not usable instances: one from Add and one from the failed Get.
    EXPECT_EQ(pool.GrowCount(), 2);
    EXPECT_FALSE(pool.Has<Spark>());

    const std::string missing = "[Editor] Kivhold.Pools.KivPoolContainer ► Can't find the `KivPoolable` component on `Rock`!";
    const std::string null = "[Editor] Kivhold.Pools.KivPoolContainer ► Can't add object into pool because it is null!";
    // Add makes and tries to store a copy, giving missing and null. Get makes one to hand out
    // directly, giving missing alone. Has makes and tries to store a third, giving missing and
    // null again.
    EXPECT_THAT(Warnings(), ElementsAre(missing, null, missing, missing, null));
    // The copies stay in the scene, at its root.
    int rocks = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) rocks += scene.Root(i).Name() == "Rock" ? 1 : 0;
    EXPECT_EQ(rocks, 1 + 3) << "the pool object and three copies";
}

TEST_F(PoolTest, ReturningWithoutAPoolWarnsAndLeavesTheObjectAlone) {
    platform::SceneObject& stray = world.CreateObject("Stray");
    KivPoolable& poolable = stray.Add<KivPoolable>();
    EXPECT_EQ(poolable.Pool(), nullptr);
    // ReturnToPool gives back the poolable even when there is no pool, so a chained call still
    // works.
    EXPECT_EQ(&poolable.ReturnToPool(), &poolable);
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_THAT(Warnings(), ElementsAre("[Editor] Stray (KivPoolable) ► Object `Stray` is not polled and trying to "
                                        "returning to the pool."));
    // The warning is the only console line of any kind, and it carries the object as its context.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].context, "Stray (KivPoolable)");
}

TEST_F(PoolTest, DestroyedInstancesNeverComeOutOfThePool) {
    KivPool::Add(ItemOf("Boom", {3, false, false, 0}));
    KivPoolContainer& pool = *KivPool::GetContainer("Boom");
    platform::SceneObject& holder = *world.FindObject("Boom");
    // The top idle instance is the last one made.
    platform::Handle<KivPoolable> top = holder.Child(2).Get<KivPoolable>();
    // Handles are used because these objects may be destroyed during the test: a handle then reads
    // as null, where a raw pointer would dangle.
    platform::Handle<KivPoolable> middle = holder.Child(1).Get<KivPoolable>();
    holder.Child(2).Destroy();
    // Children 0, 1 and 2 were stacked in that order and child 2 is gone, so the Get passes over
    // it and gives child 1. This holds before the world has run a frame.
    EXPECT_EQ(pool.Get(), middle.Get()) << "read as gone at once, skipped";
    world.RunFrame();
    EXPECT_EQ(top.Get(), nullptr);

    // An instance destroyed while in use is simply never returned.
    KivPoolable* inUse = pool.Get();
    ASSERT_NE(inUse, nullptr);
    inUse->Object().Destroy();
    world.RunFrame();
    // Child 0 was destroyed in use, child 2 while idle, and child 1 is still out, so nothing is
    // left. The pool does not replace lost instances, and GrowCount stays at 3 to the end.
    EXPECT_EQ(pool.Get(), nullptr);
    middle->ReturnToPool();
    EXPECT_EQ(pool.Get(), middle.Get());
    EXPECT_EQ(pool.GrowCount(), 3);
}

TEST_F(PoolTest, APoolableForgetsItsPoolWhenThePoolGoes) {
    KivPool::Add(ItemOf("Boom", {1, false, false, 0}));
    KivPoolable* poolable = KivPool::GetContainer("Boom")->Get();
    ASSERT_NE(poolable, nullptr);
    EXPECT_EQ(poolable->Pool(), KivPool::GetContainer("Boom"));
    // The pool goes but the instance lives on in the scene, so its link to the pool has to be
    // cleared. The return below then warns as for an object that never had a pool, instead of
    // following a dead pointer.
    KivPool::Reset();
    EXPECT_EQ(poolable->Pool(), nullptr);
    poolable->ReturnToPool();
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(PoolTest, AnItemWithoutATemplateMakesNoPool) {
    // A default item has no prefab, hence no template. Add warns and registers nothing.
    KivPool::Add(KivPoolPreset::Item{});
    EXPECT_THAT(KivPool::GetPoolNames(), IsEmpty());
    EXPECT_THAT(Warnings(), ElementsAre("[Editor] KivPool ► Can't create a pool without a template!"));
}

} // namespace
} // namespace Kivhold::Pools::testing

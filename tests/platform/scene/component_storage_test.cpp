// Where components live: side by side per size class, freed slots handed out again, and plain
// heap objects under AddressSanitizer so that it still sees every misuse.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "platform/scene/component_storage.h"
#include "platform/scene/handle.h"
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using scene_detail::ComponentsArePooled;
using scene_detail::SlotPool;

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Two types of one size class that nothing else in this executable uses.
class Wide : public Component {
public:
    char payload[340] = {};
    int value = 0;
};
class AlsoWide : public Component {
public:
    char payload[340] = {};
    int value = 0;
};
static_assert(sizeof(Wide) == sizeof(AlsoWide));

// Beyond the largest class, and over-aligned: both take the ordinary heap.
class Huge : public Component {
public:
    char payload[scene_detail::kLargestPooledSize] = {};
    int value = 0;
};
class alignas(128) Aligned : public Component {
public:
    int value = 0;
};

void RegisterStorageTypes() {
    static bool done = [] {
        auto& types = TypeRegistry::Global();
        types.AddComponentType<Wide>("StorageWide").Field("value", &Wide::value);
        types.AddComponentType<AlsoWide>("StorageAlsoWide");
        types.AddComponentType<Huge>("StorageHuge");
        types.AddComponentType<Aligned>("StorageAligned");
        return true;
    }();
    (void)done;
}

class ComponentStorage : public SceneTest {
protected:
    ComponentStorage() { RegisterStorageTypes(); }
};

TEST_F(ComponentStorage, ObjectsMadeInARowKeepTheirComponentsSideBySideAndFreedSlotsComeBack) {
    if (!ComponentsArePooled()) GTEST_SKIP() << "plain heap components under AddressSanitizer";
    std::vector<SceneObject*> objects;
    std::vector<std::uintptr_t> slots;
    for (int i = 0; i < 6; ++i) {
        SceneObject& object = scene.CreateObject("Row");
        slots.push_back(Address(&object.Add<Wide>()));
        slots.push_back(Address(&object.Add<AlsoWide>()));
        objects.push_back(&object);
    }
    // The transform and the object itself live elsewhere, so nothing comes between.
    const std::size_t step = (sizeof(Wide) + scene_detail::kSlotAlignment - 1) / scene_detail::kSlotAlignment *
                             scene_detail::kSlotAlignment;
    std::size_t adjacent = 0;
    for (std::size_t i = 1; i < slots.size(); ++i) adjacent += slots[i] - slots[i - 1] == step;
    // One block boundary may fall inside the row.
    EXPECT_GE(adjacent, slots.size() - 2);

    for (SceneObject* object : objects) object->DestroyImmediate();
    std::set<std::uintptr_t> again;
    for (int i = 0; i < 6; ++i) {
        SceneObject& object = scene.CreateObject("Again");
        again.insert(Address(&object.Add<AlsoWide>()));
        again.insert(Address(&object.Add<Wide>()));
    }
    EXPECT_EQ(again, std::set<std::uintptr_t>(slots.begin(), slots.end()));
}

TEST(ComponentSlotPool, SlotsAreDistinctAlignedAndReusedAcrossBlocks) {
    for (std::size_t size : {std::size_t{16}, std::size_t{64}, std::size_t{80}, scene_detail::kLargestPooledSize}) {
        SCOPED_TRACE(size);
        SlotPool pool(size);
        const std::size_t count = 3 * 16 * 1024 / size;  // three blocks at least
        std::vector<unsigned char*> slots;
        for (std::size_t i = 0; i < count; ++i) {
            auto* slot = static_cast<unsigned char*>(pool.Take());
            std::memset(slot, static_cast<int>(i & 0xff), size);
            slots.push_back(slot);
        }
        EXPECT_EQ(Address(slots[1]) - Address(slots[0]), size);  // handed out in address order
        for (unsigned char* slot : slots) {
            EXPECT_EQ(Address(slot) % scene_detail::kSlotAlignment, 0u);
            if (size % 64 == 0) {
                EXPECT_EQ(Address(slot) % 64, 0u);  // never across two cache lines
            }
        }
        // No slot overlaps another: each still holds its own pattern.
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_TRUE(std::all_of(slots[i], slots[i] + size, [&](unsigned char b) { return b == (i & 0xff); }))
                << "slot " << i;

        for (unsigned char* slot : slots) pool.Give(slot);
        std::set<unsigned char*> again;
        for (std::size_t i = 0; i < count; ++i) again.insert(static_cast<unsigned char*>(pool.Take()));
        EXPECT_EQ(again, std::set<unsigned char*>(slots.begin(), slots.end()));
        pool.Release();
    }
}

TEST_F(ComponentStorage, LargeAndOverAlignedComponentsKeepTheirFieldsAndAlignment) {
    SceneObject& object = scene.CreateObject("Odd");
    Huge& huge = object.Add<Huge>();
    Aligned& aligned = object.Add<Aligned>();
    huge.value = 7;
    aligned.value = 9;
    Wide& wide = object.Add<Wide>();
    wide.value = 11;
    EXPECT_EQ(Address(&aligned) % alignof(Aligned), 0u);
    SceneObject& copy = world.Instantiate(object);
    EXPECT_EQ(copy.Get<Wide>()->value, 11);
    EXPECT_EQ(Address(copy.Get<Aligned>()) % alignof(Aligned), 0u);
    EXPECT_EQ(huge.value, 7);
    EXPECT_EQ(aligned.value, 9);
    object.DestroyImmediate();
    copy.DestroyImmediate();
}

TEST(ComponentStorageWorlds, FreeingOneWorldsComponentsLeavesAnotherWorldsIntact) {
    RegisterStorageTypes();
    World kept;
    Scene& keptScene = kept.Scenes().CreateScene("Kept");
    std::vector<Handle<Wide>> keptComponents, goneComponents;
    {
        World gone;
        Scene& goneScene = gone.Scenes().CreateScene("Gone");
        // Interleaved, so the two worlds' components share blocks.
        for (int i = 0; i < 40; ++i) {
            keptComponents.push_back(&keptScene.CreateObject("K").Add<Wide>());
            keptComponents.back()->value = i;
            goneComponents.push_back(&goneScene.CreateObject("G").Add<Wide>());
            goneComponents.back()->value = -i;
        }
    }
    for (const auto& handle : goneComponents) EXPECT_EQ(handle.Get(), nullptr);
    // New components take the freed slots without touching the kept ones.
    for (int i = 0; i < 40; ++i) keptScene.CreateObject("New").Add<Wide>().value = 1000 + i;
    for (int i = 0; i < 40; ++i) {
        ASSERT_NE(keptComponents[i].Get(), nullptr);
        EXPECT_EQ(keptComponents[i]->value, i);
    }
    kept.RunFrame();
}

TEST(ComponentStorageSanitizer, UseAfterFreeOfAComponentIsReported) {
    if (ComponentsArePooled()) GTEST_SKIP() << "only under AddressSanitizer";
    RegisterStorageTypes();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto component = std::make_unique<Wide>();
            // Laundered through a volatile, so the compiler neither warns nor drops the write.
            int* volatile value = &component->value;
            component.reset();
            *value = 1;
        },
        "heap-use-after-free");
}

} // namespace
} // namespace platform::testing

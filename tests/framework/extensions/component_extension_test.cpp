// The small helpers nothing in the game calls yet: component searches, layer masks one layer at
// a time, rectangles sized after a texture.
#include "framework/extensions/component_extension.h"
#include "framework/extensions/kiv_layer_mask.h"
#include "framework/extensions/texture_extension.h"

#include <gtest/gtest.h>

#include "platform/render/image.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace {

using Kivhold::Extensions::ComponentExtension;
using Kivhold::Extensions::KivLayerMask;
using Kivhold::Extensions::TextureExtension;

class Marker : public platform::Component {};
class SpecialMarker : public Marker {};

TEST(ComponentExtension, SearchesFromAComponent) {
    // Runs once for the process, because the registry it fills is global, and before the
    // components below are added.
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<Marker>("ComponentExtensionMarker");
        types.AddComponentType<SpecialMarker, Marker>("ComponentExtensionSpecialMarker");
        return true;
    }();
    (void)registered;
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Main");
    platform::SceneObject& root = scene.CreateObject("Root");
    root.SetTag("Level");
    // The root holds only the derived marker and the child only the plain one, so every search
    // below also shows whether a derived type counts as its base.
    auto& rootMarker = root.Add<SpecialMarker>();
    platform::SceneObject& child = root.CreateChild("Child");
    auto& own = child.Add<Marker>();

    EXPECT_TRUE(ComponentExtension::Has<Marker>(rootMarker));
    // The match goes one way: a SpecialMarker counts as a Marker, but a plain Marker is no
    // SpecialMarker.
    EXPECT_FALSE(ComponentExtension::Has<SpecialMarker>(own));
    EXPECT_EQ(&ComponentExtension::GetOrAdd<Marker>(own), &own);
    // The child has no SpecialMarker yet, so one is added to the object that own sits on. The
    // second request finds that one, and the component count stays at 3.
    SpecialMarker& added = ComponentExtension::GetOrAdd<SpecialMarker>(own);
    EXPECT_EQ(&added.Object(), &child);
    EXPECT_EQ(child.ComponentCount(), 3u);  // transform, own, added
    EXPECT_EQ(&ComponentExtension::GetOrAdd<SpecialMarker>(own), &added);

    // Its own object left out: the child's marker finds the root's, the root's finds none.
    EXPECT_EQ(ComponentExtension::FindInParentsOnly<Marker>(own), &rootMarker);
    EXPECT_EQ(ComponentExtension::FindInParentsOnly<Marker>(rootMarker), nullptr);
    // The tag sits on the root itself. The child is below it and matches; the root is not its own
    // child, so only HasOrIsChildOfTag accepts it.
    EXPECT_TRUE(ComponentExtension::IsChildOfTag(own, "Level"));
    EXPECT_FALSE(ComponentExtension::IsChildOfTag(rootMarker, "Level"));
    EXPECT_TRUE(ComponentExtension::HasOrIsChildOfTag(rootMarker, "Level"));
}

TEST(KivLayerMask, OneLayerAtATime) {
    const platform::LayerMask mask = platform::LayerMask::Of({3, 8});
    struct Case {
        int layer;
        bool in;
        platform::LayerMask added;
        platform::LayerMask removed;
    };
    // 0 and 31 are the ends of the valid range, -1 and 32 the first values beyond it. Adding a
    // layer already present gives the mask back, and so does removing an absent one; removing 3
    // from {3, 8} leaves {8}.
    const Case cases[] = {
        {3, true, mask, platform::LayerMask::Of({8})},
        {0, false, platform::LayerMask::Of({0, 3, 8}), mask},
        {31, false, platform::LayerMask::Of({3, 8, 31}), mask},
        {32, false, mask, mask},  // outside: in no mask, changes none
        {-1, false, mask, mask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(KivLayerMask::Contains(mask, c.layer), c.in);
        EXPECT_EQ(KivLayerMask::Add(mask, c.layer), c.added);
        EXPECT_EQ(KivLayerMask::Remove(mask, c.layer), c.removed);
    }
    // The lowest layer is returned, 3 of {3, 8}. An empty mask gives -1, which is outside the
    // valid layers.
    EXPECT_EQ(KivLayerMask::FirstLayer(mask), 3);
    EXPECT_EQ(KivLayerMask::FirstLayer({}), -1);

    platform::World world;
    platform::SceneObject& object = world.Scenes().CreateScene("Main").CreateObject("O");
    object.SetLayer(8);
    EXPECT_TRUE(KivLayerMask::Contains(mask, object));
    // The overload for an object goes by the layer it has at the time of the call, so moving it
    // from 8 to 9 takes it out of the mask.
    object.SetLayer(9);
    EXPECT_FALSE(KivLayerMask::Contains(mask, object));
}

// The scale applies to the size and not to the point: 64 by 32 at 0.5 gives 32 by 16, still at
// (10, -4).
TEST(TextureExtension, GetRectIsTheTextureSizeScaledAtThePoint) {
    platform::Image texture;
    texture.width = 64;
    texture.height = 32;
    EXPECT_EQ(TextureExtension::GetRect(texture, 10.0f, -4.0f, 0.5f), (platform::Rect{10.0f, -4.0f, 32.0f, 16.0f}));
    EXPECT_EQ(TextureExtension::GetRect(texture, 0.0f, 0.0f, 2.0f), (platform::Rect{0.0f, 0.0f, 128.0f, 64.0f}));
}

} // namespace

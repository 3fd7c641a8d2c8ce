/*
 * Checks helpers that act on scene objects and their transforms. One runs the creation hook of an
 * object that is switched off, some look for a tag along the parent chain, and others set a single
 * coordinate or scale axis. The first needs a world and a registered component type; the rest work
 * on detached object trees.
 */
#include "framework/extensions/scene_object_extension.h"
#include "framework/extensions/transform_extension.h"

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

using Kivhold::Extensions::SceneObjectExtension;

class CreationCounter : public platform::Component {
public:
    int created = 0;

protected:
    void OnCreated() override { ++created; }
};

TEST(SceneObjectExtension, AwakeAndDeactivateRunsTheCreationHookAndLeavesTheObjectOff) {
    // The registry is global and outlives the test, so the static initialiser registers the type
    // once per process even if the test is repeated.
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<CreationCounter>("CreationCounter");
        return true;
    }();
    (void)registered;
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Main");
    platform::SceneObject& object = scene.CreateObject("View");
    // Must come before Add: on an inactive object the hook is held back. The zero asserted below
    // makes the later 1 attributable to AwakeAndDeactivate.
    object.SetActive(false);
    auto& counter = object.Add<CreationCounter>();
    ASSERT_EQ(counter.created, 0);

    SceneObjectExtension::AwakeAndDeactivate(object);
    EXPECT_EQ(counter.created, 1);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(SceneObjectExtension, TagsOfParents) {
    auto root = platform::SceneObject::CreateDetached("Root");
    root->SetTag("Level");
    // Left untagged so that the search from the leaf has to climb past it to reach the root.
    platform::SceneObject& middle = root->CreateChild("Middle");
    platform::SceneObject& leaf = middle.CreateChild("Leaf");
    leaf.SetTag("Player");

    EXPECT_TRUE(SceneObjectExtension::IsChildOfTag(leaf, "Level"));
    EXPECT_FALSE(SceneObjectExtension::IsChildOfTag(leaf, "Player"));
    EXPECT_FALSE(SceneObjectExtension::IsChildOfTag(*root, "Level"));
    EXPECT_TRUE(SceneObjectExtension::HasOrIsChildOfTag(leaf, "Player"));
    EXPECT_TRUE(SceneObjectExtension::HasOrIsChildOfTag(*root, "Level"));
    EXPECT_FALSE(SceneObjectExtension::HasOrIsChildOfTag(middle, "Player"));
}

TEST(TransformExtension, OneCoordinateChangesTheOthersStay) {
    using Kivhold::Extensions::TransformExtension;
    auto parent = platform::SceneObject::CreateDetached("Parent");
    // The x offset of 10 makes world and local x differ, 5 - 10 = -5, while world and local z stay
    // equal.
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    platform::Transform& child = parent->CreateChild("Child").GetTransform();
    child.SetLocalPosition({1, 2, 3});

    TransformExtension::SetX(child, 5);  // world x 5 is local x -5 under the parent
    EXPECT_EQ(child.LocalPosition(), platform::Vector3(-5, 2, 3));
    TransformExtension::SetLocalY(child, 7);
    TransformExtension::SetZ(child, 9);
    EXPECT_EQ(child.LocalPosition(), platform::Vector3(-5, 7, 9));
    TransformExtension::SetScaleZ(child, 4);
    EXPECT_EQ(child.LocalScale(), platform::Vector3(1, 1, 4));
}

} // namespace

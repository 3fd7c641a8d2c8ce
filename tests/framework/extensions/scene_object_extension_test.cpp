#include "framework/extensions/scene_object_extension.h"

#include "platform/scene/component.h"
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
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<CreationCounter>("CreationCounter");
        return true;
    }();
    (void)registered;
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Main");
    platform::SceneObject& object = scene.CreateObject("View");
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

} // namespace

/*
 * Loads a prefab by path and places a copy of it in the current world, giving null when any step
 * fails.
 */
#include "shell/game/object_factory.h"

#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

platform::SceneObject* ObjectFactory::Instantiate(const std::string& aPrefabPath, platform::Transform* aParent) {
    platform::Resources* resources = platform::Resources::CurrentOrNull();
    platform::World* world = platform::World::CurrentOrNull();
    // Missing resources, a missing world and a failed load all leave the instance null, so the
    // single assertion below covers the three cases.
    std::shared_ptr<platform::Prefab> prefab = resources ? resources->Load<platform::Prefab>(aPrefabPath) : nullptr;
    platform::SceneObject* instance = nullptr;
    if (prefab && world) {
        // Instantiating under the parent directly keeps the prefab's local pose.
        instance = &world->Instantiate(prefab->Root(), aParent ? &aParent->Object() : nullptr);
    }
    // The first argument of A::Assert is the condition that reports a failure, the reverse of the
    // standard assert.
    A::Assert(instance == nullptr, "Can't instantiate the prefab `" + aPrefabPath + "`.", "[ObjectFactory]");
    return instance;
}

} // namespace Corvane

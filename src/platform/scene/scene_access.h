#pragma once
// The engine's internal operations on objects, components and scenes: hook bookkeeping,
// destruction, moving objects between owners. Not for game code.
#include <memory>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/entity.h"
#include "platform/scene/hook_dispatcher.h"
#include "platform/scene/references.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace platform {

class HookDispatcher;
class Transform;

enum class Hook { Created, Enabled, FirstFrame, PhysicsStep, Frame, LateFrame, Disabled, Destroyed };

struct SceneAccess {
    // Calls one hook; an escaping exception is logged against the component.
    static void CallHook(Component& component, Hook hook);

    // Brings the hooks of root's subtree in line with what is active in a running scene:
    // creation and enable hooks for objects that became live, disable hooks for those that
    // stopped. Objects are visited in pre-order, components in attach order.
    static void SyncHooks(SceneObject& root);
    // Creation (if not yet) and enable hooks of a component on a live object.
    static void Wake(Component& component);
    static void EnableNow(Component& component);

    // Flags for destruction: handles read null and owned routines, delays and subscriptions end.
    static void FlagGone(SceneObject& object);
    static void FlagGone(Component& component);
    // Disable and destroy hooks, then removal and freeing. The id may name an object or a
    // component; one already freed is skipped.
    static void FinishDestroy(EntityId id);

    // Ownership moves. Detach takes an object out of its parent or scene.
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    static void AttachChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
    static void AttachRoot(Scene& scene, std::unique_ptr<SceneObject> root);
    static void SetSceneOfSubtree(SceneObject& object, Scene* scene);

    // Attaches a component made by the type registry's factory; file loaders build objects so.
    static Component& AttachComponent(SceneObject& object, std::unique_ptr<Component> component,
                                      const TypeInfo& type) {
        return object.Attach(std::move(component), type);
    }

    // Instantiation: a detached copy of the tree, recording every original-to-copy pair.
    static std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, ReferenceMap& copies);
    static void RemapTree(SceneObject& copy, const ReferenceMap& copies);

    // The subtree in pre-order, recomputing active-in-hierarchy on the way.
    static void CollectSubtree(SceneObject& root, std::vector<EntityId>& out);

    static HookDispatcher* DispatcherOf(const SceneObject& object);
    // A change of the object's tree (default: objects moved; see HookDispatcher::Change).
    static void StructureChanged(const SceneObject& object);
    static void StructureChanged(const SceneObject& object, HookDispatcher::Change change);
    // An added subtree: new objects, or ones moved from elsewhere (numbered before).
    static HookDispatcher::Change AddedTree(const SceneObject& root);
    static constexpr std::uint32_t kUnnumbered = 0xffffffffu;

    static std::unique_ptr<Scene> Create(World& world, std::string name, int buildIndex, bool persistent);
    static void SetRunning(Scene& scene, bool running);
    // Lists or unlists the object's components as it becomes findable or stops being so: not
    // destroyed and active in the hierarchy of a running scene.
    static void UpdateFindable(SceneObject& object);
    static std::uint32_t& ListSlot(Component& c) { return c.list_slot_; }
    static std::uint32_t& Order(SceneObject& object) { return object.order_; }
    static std::vector<std::unique_ptr<SceneObject>>& Roots(Scene& scene) { return scene.roots_; }
    static std::vector<std::unique_ptr<SceneObject>>& Children(SceneObject& object) { return object.children_; }
    static std::vector<std::unique_ptr<Component>>& Components(SceneObject& object) { return object.components_; }
    static bool IsLive(const SceneObject& object) { return object.live_; }
    static bool FirstFrameDone(const Component& c) { return c.first_frame_done_; }
    static bool LiveEnabled(const Component& c) { return c.live_enabled_; }
    static void SetFirstFrameDone(Component& c) { c.first_frame_done_ = true; }
    static bool FirstFrameQueued(const Component& c) { return c.first_frame_queued_; }
    static void SetFirstFrameQueued(Component& c, bool queued) { c.first_frame_queued_ = queued; }
};

// The local values that keep a world pose under the transform's (new) parent.
void KeepWorldPose(Transform& transform, Vector3 position, Quaternion rotation, Vector3 lossyScale);

} // namespace platform

/*
 * Keeps a process-wide root scenario, a list of registered entities and a table of families, all
 * in function-local statics. Phase calls go straight to the root. Registering an entity first
 * offers it to each family, then subscribes to its component events, so later component changes
 * travel from the entity through the handlers object to OnComponentAdded or OnComponentRemoved and
 * on to the families. Removal undoes this. The scene-object, transform and name overloads only
 * find entities and end in the pointer versions.
 */
#include "framework/core/kiv_engine.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Kivhold::Core {

namespace {

// Returned by reference to the shared_ptr itself, so SetScenario can swap the root in place. Being
// a function-local static, it is built on first use, whatever the order of static initialization
// across files.
std::shared_ptr<KivScenario>& Root() {
    static std::shared_ptr<KivScenario> root = std::make_shared<KivScenario>("Systems");
    return root;
}

// Plain pointers that own nothing. An entity has to leave through RemoveEntity before its memory
// goes, which KivEntity::OnDestroyed sees to.
std::vector<KivEntity*>& EntityList() {
    static std::vector<KivEntity*> entities;
    return entities;
}

// The engine's subscriptions need an object and a method to be told apart from the game's own
// handlers and removed again.
struct EngineHandlers {
    void ComponentAdded(KivEntity* aEntity, std::type_index aType) { KivEngine::OnComponentAdded(aEntity, aType); }
    void ComponentRemoved(KivEntity* aEntity, std::type_index aType) { KivEngine::OnComponentRemoved(aEntity, aType); }
};
EngineHandlers handlers;

// Gives null both when there is no current world and when the name is not found, so callers test
// the result before using it.
platform::SceneObject* FindByName(const std::string& aName) {
    platform::World* world = platform::World::CurrentOrNull();
    platform::SceneObject* found = world ? world->FindObject(aName) : nullptr;
    A::Assert(found == nullptr, "Can't find `" + aName + "` object on scene.");
    return found;
}

} // namespace

KivScenario& KivEngine::Scenario() { return *Root(); }

// A null scenario is ignored, which keeps Root() non-null for Scenario() and the phase calls, as
// they dereference it unchecked. The old root only loses this reference; no phase is run on it
// here.
void KivEngine::SetScenario(std::shared_ptr<KivScenario> aScenario) {
    if (aScenario) Root() = std::move(aScenario);
}

// The temporary shared_ptr lives until the full expression ends, that is, until the phase returns.
// With a plain Root()->Initialize(), a system calling SetScenario could destroy the scenario whose
// method is still running.
void KivEngine::Initialize() { std::shared_ptr<KivScenario>(Root())->Initialize(); }
void KivEngine::Deinitialize() { std::shared_ptr<KivScenario>(Root())->Deinitialize(); }
void KivEngine::Execute() { std::shared_ptr<KivScenario>(Root())->Execute(); }
void KivEngine::ExecuteFixed() { std::shared_ptr<KivScenario>(Root())->ExecuteFixed(); }
void KivEngine::ExecuteLate() { std::shared_ptr<KivScenario>(Root())->ExecuteLate(); }
void KivEngine::Cleanup() { std::shared_ptr<KivScenario>(Root())->Cleanup(); }
void KivEngine::Disable() { std::shared_ptr<KivScenario>(Root())->Disable(); }
void KivEngine::Enable() { std::shared_ptr<KivScenario>(Root())->Enable(); }
void KivEngine::Reset() { std::shared_ptr<KivScenario>(Root())->Reset(); }

KivEngine::FamilyTable& KivEngine::Families() {
    static FamilyTable families;
    return families;
}

// Linear search by exact node type. The raw pointer does not keep the family alive, so it is good
// only while the table or another holder does.
IFamily* KivEngine::FindFamily(std::type_index aNodeType) {
    for (auto& [type, family] : Families())
        if (type == aNodeType) return family.get();
    return nullptr;
}

// Does not look for an existing entry; GetNodes calls FindFamily first, which keeps one family per
// node type.
void KivEngine::StoreFamily(std::type_index aNodeType, std::shared_ptr<IFamily> aFamily) {
    Families().emplace_back(aNodeType, std::move(aFamily));
}

void KivEngine::DropFamily(std::type_index aNodeType) {
    FamilyTable& families = Families();
    auto found = std::find_if(families.begin(), families.end(), [&](const auto& entry) { return entry.first == aNodeType; });
    if (found == families.end()) return;
    // Kept until the erase is done: a family may be released from inside its own notification.
    std::shared_ptr<IFamily> keep = found->second;
    families.erase(found);
}

const std::vector<KivEntity*>& KivEngine::Entities() { return EntityList(); }

// Families are walked by index and held while notified: a handler may ask for a new family or
// release one.
template <class F>
void KivEngine::EachFamily(F aVisit) {
    // Size and element are read afresh each turn because a new family can reallocate the table.
    // One appended by a handler is still reached in the same walk; meeting an entity twice does no
    // harm, since a family ignores those it already holds.
    for (std::size_t i = 0; i < Families().size(); ++i) {
        std::shared_ptr<IFamily> family = Families()[i].second;
        aVisit(*family);
    }
}

void KivEngine::AddEntity(KivEntity* aEntity) {
    // A second copy would outlive the entity: removal takes out one.
    if (!aEntity || aEntity->_inEngine) return;
    // Set before any family hears of the entity, so a handler that calls AddEntity on it again
    // returns at once.
    aEntity->_inEngine = true;
    EachFamily([&](IFamily& aFamily) { aFamily.EntityAdded(aEntity); });
    aEntity->EventComponentAdded.Add(&handlers, &EngineHandlers::ComponentAdded);
    aEntity->EventComponentRemoved.Add(&handlers, &EngineHandlers::ComponentRemoved);
    // Listed after the family walk. A family created by a handler during that walk does not find
    // the entity in Entities(), but gets it when the walk reaches the new table entry.
    EntityList().push_back(aEntity);
    // Raised last, so listeners find the entity already in its families and in the list.
    aEntity->OnAddedToEngine();
}

void KivEngine::RemoveEntity(KivEntity* aEntity) {
    if (!aEntity) return;
    EachFamily([&](IFamily& aFamily) { aFamily.EntityRemoved(aEntity); });
    aEntity->EventComponentAdded.Remove(&handlers, &EngineHandlers::ComponentAdded);
    aEntity->EventComponentRemoved.Remove(&handlers, &EngineHandlers::ComponentRemoved);
    auto& entities = EntityList();
    auto found = std::find(entities.begin(), entities.end(), aEntity);
    if (found != entities.end()) entities.erase(found);
    // Cleared only after the families and the list have let go; until then AddEntity ignores this
    // entity. It comes before OnRemovedFromEngine so that a listener there can register the entity
    // again.
    aEntity->_inEngine = false;
    aEntity->OnRemovedFromEngine();
}

void KivEngine::OnComponentAdded(KivEntity* aEntity, std::type_index aComponentType) {
    EachFamily([&](IFamily& aFamily) { aFamily.ComponentAdded(aEntity, aComponentType); });
}

void KivEngine::OnComponentRemoved(KivEntity* aEntity, std::type_index aComponentType) {
    EachFamily([&](IFamily& aFamily) { aFamily.ComponentRemoved(aEntity, aComponentType); });
}

// Descends through the full subtree when asked, inactive children included, unlike WalkHierarchy.
// Objects without an entity are passed over but their children are still searched.
void KivEngine::AddEntity(platform::SceneObject& aObject, bool aIncludeChildren) {
    if (KivEntity* entity = aObject.Get<KivEntity>()) AddEntity(entity);
    if (!aIncludeChildren) return;
    for (std::size_t i = 0; i < aObject.ChildCount(); ++i) AddEntity(aObject.Child(i), true);
}

void KivEngine::AddEntity(platform::Transform& aTransform, bool aIncludeChildren) {
    AddEntity(aTransform.Object(), aIncludeChildren);
}

// Visits the starting object even if it is inactive, but skips an inactive child with its whole
// subtree. With active A holding A1 and inactive B holding B1 under P, the visits are P, A, A1. A
// child with children is visited by the recursive call's first line, so it is not visited here as
// well.
void KivEngine::WalkHierarchy(platform::SceneObject& aParent, void (*aVisit)(KivEntity*)) {
    if (KivEntity* entity = aParent.Get<KivEntity>()) aVisit(entity);
    for (std::size_t i = 0; i < aParent.ChildCount(); ++i) {
        platform::SceneObject& child = aParent.Child(i);
        if (!child.ActiveSelf()) continue;
        if (child.ChildCount() > 0)
            WalkHierarchy(child, aVisit);
        else if (KivEntity* entity = child.Get<KivEntity>())
            aVisit(entity);
    }
}

void KivEngine::AddEntitiesFromHierarchy(platform::Transform& aParent) {
    WalkHierarchy(aParent.Object(), [](KivEntity* aEntity) { AddEntity(aEntity); });
}

void KivEngine::RemoveEntitiesFromHierarchy(platform::Transform& aParent) {
    WalkHierarchy(aParent.Object(), [](KivEntity* aEntity) { RemoveEntity(aEntity); });
}

// An unknown name registers nothing.
void KivEngine::AddEntitiesFromHierarchy(const std::string& aTransformName) {
    if (platform::SceneObject* found = FindByName(aTransformName)) AddEntitiesFromHierarchy(found->GetTransform());
}

void KivEngine::RemoveEntitiesFromHierarchy(const std::string& aTransformName) {
    if (platform::SceneObject* found = FindByName(aTransformName)) RemoveEntitiesFromHierarchy(found->GetTransform());
}

} // namespace Kivhold::Core

/*
 * Counts the gold keys under its parent, listens for each being taken, and swaps the material of
 * the listed meshes when the count reaches zero. Initialize does the counting and subscribing,
 * OnGetKey the counting down, and both set the look through Show.
 */
#include "mechanics/bubbles/tube_ragdoll.h"

#include "mechanics/hazards/gold_key.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void TubeRagdoll::OnFirstFrame() {
    // Initialize has no guard of its own, and a second run would subscribe OnGetKey to the same
    // keys again.
    if (!IsInitialized) Initialize();
}

void TubeRagdoll::Initialize() {
    ActiveObject::Initialize();
    _keysCount = 0;
    platform::SceneObject* parent = Object().Parent();
    if (parent) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            for (GoldKey* key : parent->Child(i).FindAllInChildren<GoldKey>(true)) {
                ++_keysCount;
                key->EventGetKey.Add(this, &TubeRagdoll::OnGetKey);
                key->Activate();
            }
        }
    }
    // Three keys start it closed; it stays so at 2 and 1 and opens at 0. With no parent or no keys
    // there is no OnGetKey call to wait for, so it has to open here.
    if (_keysCount > 0) SetClose();
    else SetOpen();
}

void TubeRagdoll::OnGetKey(GoldKey* /*key*/) {
    _keysCount -= 1;
    if (_keysCount == 0) SetOpen();
}

void TubeRagdoll::SetOpen() { Show(MatOpen); }
void TubeRagdoll::SetClose() { Show(MatClose); }

void TubeRagdoll::Show(const platform::Material& material) {
    for (const auto& handle : ListMeshes)
        if (platform::MeshRenderer* renderer = handle.Get()) renderer->GetMaterial() = material;
}

void RegisterTubeRagdollTypes() {
    static const bool registered = [] {
        platform::TypeRegistry::Global()
            .AddComponentType<TubeRagdoll, ActiveObject>("TubeRagdoll")
            .Field("ListMeshes", &TubeRagdoll::ListMeshes)
            .Field("MatOpen", &TubeRagdoll::MatOpen)
            .Field("MatClose", &TubeRagdoll::MatClose)
            .Method("SetOpen", &TubeRagdoll::SetOpen)
            .Method("SetClose", &TubeRagdoll::SetClose);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane

#pragma once
// A tube whose look says whether the gold keys beside it (children of its parent) were all
// taken: closed while any is left, open once the last one is.
#include <vector>

#include "level/active/active_object.h"
#include "platform/render/material.h"
#include "platform/scene/handle.h"

namespace platform {
class MeshRenderer;
}

namespace Corvane {

class GoldKey;

class TubeRagdoll : public ActiveObject {
public:
    // Authored.
    std::vector<platform::Handle<platform::MeshRenderer>> ListMeshes;
    platform::Material MatOpen;
    platform::Material MatClose;

    int _keysCount = 0;

    void Initialize() override;
    void SetOpen();
    void SetClose();

protected:
    void OnFirstFrame() override;

private:
    void OnGetKey(GoldKey* key);
    void Show(const platform::Material& material);
};

// Registers TubeRagdoll.
void RegisterTubeRagdollTypes();

} // namespace Corvane

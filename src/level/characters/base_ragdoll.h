#pragma once
// A ragdoll made of PartRagdoll bodies that can be hidden and shown again in its saved pose,
// as the ragdoll generator's pool does.
#include <vector>

#include "level/active/active_object.h"
#include "platform/scene/handle.h"

namespace Corvane {

class PartRagdoll;

class BaseRagdoll : public ActiveObject {
public:
    // Collects its parts (object and active descendants) and saves their poses.
    void Initialize() override;
    // Parts back to their saved poses, object shown.
    void Activate() override;
    // Object hidden.
    void Deactivate() override;
    void OnSpikeCollision(PartRagdoll* partRagdoll);

    std::size_t PartCount() const { return _listPart.size(); }

protected:
    BaseRagdoll() = default;

private:
    std::vector<platform::Handle<PartRagdoll>> _listPart;
};

// The ragdoll kind of the shipped templates.
class MaleRagdoll final : public BaseRagdoll {};

} // namespace Corvane

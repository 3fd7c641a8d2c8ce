/*
 * Initialize has to run before Activate can restore anything, as it fills the part list and saves
 * the poses.
 */
#include "level/characters/base_ragdoll.h"

#include "level/characters/part_ragdoll.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void BaseRagdoll::Initialize() {
    IsInitialized = true;
    // Allows a repeated call: the list is rebuilt without duplicates, and the current pose becomes
    // the saved one.
    _listPart.clear();
    for (PartRagdoll* part : Object().FindAllInChildren<PartRagdoll>()) {
        _listPart.push_back(part);
        part->SetMyRagroll(this);
        part->SavePosition();
    }
}

void BaseRagdoll::Activate() {
    IsActive = true;
    // Parts are reset before the object is shown, so a reused ragdoll does not appear in its old
    // pose.
    for (const auto& handle : _listPart)
        if (PartRagdoll* part = handle.Get()) part->ToStartPosition();
    Object().SetActive(true);
}

void BaseRagdoll::Deactivate() {
    IsActive = false;
    Object().SetActive(false);
}

void BaseRagdoll::OnSpikeCollision(PartRagdoll* /*partRagdoll*/) { Deactivate(); }

} // namespace Corvane

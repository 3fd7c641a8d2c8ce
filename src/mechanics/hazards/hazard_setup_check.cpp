/*
 * Searches the hierarchy under each root for hazards with missing pieces and returns one text per
 * problem, changing nothing in the scene. The bomb checks mirror its run-time fallbacks: a missing
 * Trigger gives a blast radius of 0, and a missing animator makes StartBoom blast at once.
 */
#include "mechanics/hazards/hazard_setup_check.h"

#include "mechanics/hazards/bomb.h"
#include "mechanics/triggers/fail_object.h"
#include "platform/anim/animator.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/shatter/mesh_shatter.h"

namespace Corvane {

namespace {

// Walks up the parents and puts each name in front: "Bomb", then "Location0/Bomb", then
// "Level/Location0/Bomb".
std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (const platform::SceneObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

} // namespace

// The roots must not be null, as they are used unchecked. Problems come root by root, panes first,
// then bombs, then fail objects; an empty result means these checks found nothing.
std::vector<std::string> HazardSetupProblems(const std::vector<const platform::SceneObject*>& roots) {
    std::vector<std::string> problems;
    for (const platform::SceneObject* root : roots) {
        for (const platform::MeshShatter* pane : root->FindAllInChildren<platform::MeshShatter>(true))
            if (!pane->Object().Get<platform::MeshRenderer>())
                problems.push_back(PathOf(pane->Object()) + ": the pane has no mesh renderer, so it cannot shatter");
        for (const Bomb* bomb : root->FindAllInChildren<Bomb>(true)) {
            // Independent of the animation check below, so one bomb can add two problems.
            if (!bomb->Trigger.Get())
                problems.push_back(PathOf(bomb->Object()) + ": the bomb has no radius object (Trigger), so its blast reaches nothing");
            const platform::Animator* swell = bomb->Object().FindInChildren<platform::Animator>(true);
            if (!swell || !swell->controller)
                problems.push_back(PathOf(bomb->Object()) + ": the bomb has no swell animation; it would go off at once");
        }
        for (const FailObject* fail : root->FindAllInChildren<FailObject>(true))
            if (!fail->Object().FindInChildren<platform::Collider>(true))
                problems.push_back(PathOf(fail->Object()) + ": the fail object has no collider, so nothing can touch it");
    }
    return problems;
}

} // namespace Corvane

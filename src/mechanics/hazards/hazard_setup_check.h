#pragma once
// The hazards of a level that cannot work as authored: a pane without a mesh to split, a bomb
// without its radius object or its swell animation, a fail object without a collider. Each
// problem names the object ("Level/Location0/Bomb: ...").
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Corvane {

std::vector<std::string> HazardSetupProblems(const std::vector<const platform::SceneObject*>& roots);

} // namespace Corvane

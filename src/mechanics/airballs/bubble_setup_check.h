#pragma once
// The bubble pieces of a level that cannot work as authored: a tube without bubbles or with
// bubbles of no size, a cup without a tube, an air-ball controller without an air ball. Each
// problem names the object ("Level/Location0/Tube: ...").
#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Corvane {

std::vector<std::string> BubbleSetupProblems(const std::vector<const platform::SceneObject*>& roots);

} // namespace Corvane

/*
 * Builds a view's resource path, using the view's name both as the folder and as the file.
 */
#include "shell/game/screen_controller.h"

namespace Corvane {

std::string ViewPath(const std::string& aViewName) { return "UI/" + aViewName + "/" + aViewName; }

} // namespace Corvane

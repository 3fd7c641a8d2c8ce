#pragma once
// The level background: an active object with only the base lifecycle.
#include "level/active/active_object.h"

namespace Corvane {

class BackgroundController : public ActiveObject {};

} // namespace Corvane

/*
 * Reads the unscaled clock and frame length from the current world at each call, storing nothing.
 */
#include "level/utils/real_time.h"

#include "platform/scene/world.h"

namespace Corvane {

double RealTime::time() { return platform::World::Current().GetTime().RealTimeSinceStartup(); }

float RealTime::deltaTime() { return platform::World::Current().GetTime().UnscaledDeltaTime(); }

} // namespace Corvane

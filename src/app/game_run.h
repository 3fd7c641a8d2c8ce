#pragma once
#include "app/options.h"

namespace app {

// Sets up storage, the random source, the assets and the world, loads the boot scene and runs
// the frame loop. Returns the process exit code: 0 done, 1 a storage problem, 2 a data-file
// problem (the boot scene or the build list).
int RunGame(const Options& options);

} // namespace app

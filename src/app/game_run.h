#pragma once
#include "app/options.h"

namespace app {

// Sets up storage, the random source, the assets, the window (or a headless output) and the
// world, loads the boot scene and runs the frame loop. Returns the process exit code: 0 done,
// 1 a storage, recording or screenshot problem, 2 a data-file problem (the boot scene, the
// build list or a replayed script).
int RunGame(const Options& options);

} // namespace app

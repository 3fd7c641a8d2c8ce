#pragma once
// The integer key pools are looked up by. It only has to be the same for the same name within a
// run; it is FNV-1a so that the number a warning prints is the same on every device.
#include <string_view>

namespace Kivhold::Pools {

int PoolNameHash(std::string_view aName);

} // namespace Kivhold::Pools

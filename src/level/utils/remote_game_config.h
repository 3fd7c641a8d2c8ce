#pragma once
// The publisher layer's holder of remotely configured game values; it carries none yet.

namespace Corvane {

struct RemoteGameConfig {};

} // namespace Corvane

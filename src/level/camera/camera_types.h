#pragma once
// Registers the level camera, the camera movers and their triggers, and the drag scrolling
// with the type registry. Safe to call more than once.

namespace Corvane {

void RegisterCameraTypes();

} // namespace Corvane

#pragma once
// Registers what scene files may carry from this module: the Ease enum (by name, e.g.
// "InOutFlash") and the curve types. Safe to call more than once.
namespace platform {

void RegisterTweenTypes();

} // namespace platform

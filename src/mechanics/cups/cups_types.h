#pragma once

namespace Corvane {

void RegisterCupsTypes();

} // namespace Corvane

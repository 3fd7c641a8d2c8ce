#pragma once

namespace Corvane {

enum class CoreId { Metal = 0, Bomb = 1, Fire = 2 };

} // namespace Corvane

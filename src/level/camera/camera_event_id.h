#pragma once
// The moments of a camera mover's move that location managers and authored actions hang on.
// The numbers are part of the data: level files may store them.

namespace Corvane {

enum class CameraEventId { StartMove = 0, EndMove = 1, HalfMove = 2 };

} // namespace Corvane

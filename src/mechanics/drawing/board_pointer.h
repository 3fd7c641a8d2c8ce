#pragma once
// What a line and a path share about the finger over a drawing board: where the pointer meets
// the board, and whether a point lies behind a forbidden collider as the camera sees it.
#include "platform/math/vector3.h"
#include "platform/scene/layer_mask.h"

namespace platform {
class CameraComponent;
class Transform;
} // namespace platform

namespace Corvane {

inline constexpr float kBoardRayLength = 100.0f;

// The point where the pointer's ray meets a collider carrying a DrawPlane; zero when none.
platform::Vector3 PointerOnBoard(const platform::CameraComponent* camera, platform::LayerMask drawArea);

// Whether the camera's ray towards the point hits a collider of the forbidden layers.
bool BehindNonDrawArea(const platform::CameraComponent* camera, platform::Vector3 point, platform::LayerMask nonDraw);

// Destroys every child of the parent (the laid segments or dashes).
void DestroyChildren(platform::Transform* parent);

// Whether the level's camera is moving between locations (no drawing meanwhile).
bool LocationChanging();


} // namespace Corvane

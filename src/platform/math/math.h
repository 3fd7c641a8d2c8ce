#pragma once
// The engine's math types in one include.
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/scalar.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

#pragma once
// Turns a drag detector's steps into scrolling of a target object along x: free while the
// finger is down, springing back inside ClampXPosition on release, then coasting on the
// detector's slowdown steps within the bounds.
#include "level/active/active_object.h"
#include "platform/flow/event.h"
#include "platform/math/vector2.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class SwipeYDetector;

class ScrollTargetPerformer : public ActiveObject {
public:
    // Step and the distance dragged since the press.
    platform::Event<float, float> EventSwipe;
    platform::Event<> EventUp;
    platform::Event<> EventDown;

    // Authored.
    platform::Handle<SwipeYDetector> swipeXDetector;
    platform::Handle<platform::Transform> target;
    bool Lock = false;
    platform::Vector2 ClampXPosition;  // x: lowest, y: highest allowed x of the target

    // Start and stop listening to the detector; the own active flag is left as it is.
    void Activate() override;
    void Deactivate() override;
    void SetPosition(float newPosX);
    // The names say y, the values are the x bounds.
    void SetClampForPositions(float minY, float maxY);

private:
    void OnDown();
    void OnSwipe(float step);
    void OnUp();
    void OnSlowdown(float step);
    void StopTargetMoves();

    float _distSwipeMoved = 0.0f;
    bool _needSlowdown = false;
};

} // namespace Corvane

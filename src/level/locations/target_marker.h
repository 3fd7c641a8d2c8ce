#pragma once
// Marks an object that must be taken in its location (a zombie, a target, a coin). Every kind
// of target raises EventGeted with its transform when it is taken; the locations listening
// count them.
#include "platform/flow/event.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Corvane {

class TargetMarker : public platform::Component {
public:
    // One list shared by every location of every level.
    static inline platform::Event<platform::Transform*> EventGeted;
};

} // namespace Corvane

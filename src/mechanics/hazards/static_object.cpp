#include "mechanics/hazards/static_object.h"

#include "platform/scene/scene_object.h"

namespace Corvane {

void StaticObjectController::OnFirstFrame() {
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        platform::SceneObject& child = Object().Child(i);
        if (!child.Get<StaticObject>()) child.Add<StaticObject>();
    }
}

} // namespace Corvane

#pragma once
// Volumes that send the bubbles entering them another way.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SceneObject;
}

namespace Corvane {

// Redirects every bubble; on the CountEnterHide-th one it also hides HideOnEnter, once.
class Recurser : public platform::Component, public platform::TriggerListener {
public:
    // Authored.
    platform::Vector3 BubbleImpuls;
    std::vector<platform::Handle<platform::SceneObject>> HideOnEnter;
    int CountEnterHide = 1;

    bool _isHided = false;

    void OnTriggerBegin(platform::Collider& other) override;
};

// Redirects every bubble and hides its arrow.
class CoursChanger : public platform::Component, public platform::TriggerListener {
public:
    // Authored.
    platform::Vector3 BubbleImpuls;
    platform::Handle<platform::SceneObject> Arrow;

    void OnTriggerBegin(platform::Collider& other) override;
};

} // namespace Corvane

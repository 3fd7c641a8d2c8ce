#pragma once
// Small components that hide or switch off their object once, before its first frame.
#include "platform/scene/component.h"

namespace Corvane {

class HideMeshOnStart : public platform::Component {
public:
    bool Hide = true;
    bool SetActive = true;  // the object's own active state afterwards

protected:
    void OnFirstFrame() override;
};

class HideRendererOnStart : public platform::Component {
public:
    bool Hide = true;

protected:
    void OnFirstFrame() override;
};

class DeactivateOnStart : public platform::Component {
public:
    bool Deactivate = true;

protected:
    void OnFirstFrame() override;
};

} // namespace Corvane

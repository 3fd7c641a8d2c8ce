#pragma once
// The layer labels fly in, with the label templates and how many of each kind to make.
#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

struct LabelItem {
    platform::Handle<platform::SceneObject> label;
    std::string kind = "Default";
    int quantity = 5;
};

class FlyingLabelsView : public UIElement {
public:
    // Authored.
    std::vector<LabelItem> labels;
    platform::Handle<platform::Widget> labelsContainerRef;
};

} // namespace Corvane

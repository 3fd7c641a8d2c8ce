#pragma once
// The layer the reward coins fly in: a container and the coin templates with how many of each
// to make up front.
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

struct CoinItem {
    platform::Handle<platform::SceneObject> template_;
    int quantity = 10;
};

class FlyingCoinsView : public UIElement {
public:
    // Authored.
    platform::Handle<platform::Widget> coinsContainerRef;
    std::vector<CoinItem> coins;

    FlyingCoinsView& Show() { return *this; }
    FlyingCoinsView& Hide() { return *this; }
};

} // namespace Corvane

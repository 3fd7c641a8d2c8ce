#pragma once
// Owns the health bars; a bar's index in the list is its handle, reused after a release.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget.h"
#include "screens/health_bar/health_bar_item.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class HealthBarView : public UIElement {
public:
    // Authored.
    platform::Handle<platform::SceneObject> healthBarItemPrefab;
    platform::Handle<platform::Widget> container;

    void Show();
    void Hide();
    int RequestBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void SetPosition(int aBarIndex, platform::Vector3 aPosition);
    void UpdateBar(int aBarIndex, float aValue, platform::Vector3 aPosition);
    void SetValue(int aBarIndex, float aValue);
    // Null outside the list.
    HealthBarItem* Bar(int aIndex) const;
    int Count() const { return static_cast<int>(_healthBars.size()); }

private:
    std::vector<platform::Handle<HealthBarItem>> _healthBars;
    platform::TweenHandle _tweenAlpha;
};

} // namespace Corvane

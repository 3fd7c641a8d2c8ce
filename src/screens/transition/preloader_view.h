#pragma once
// A ring of dots whose brightness runs round it: the lead dot lights up and fades while the
// lead moves on, one dot backwards every half fade time.
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class PreloaderView : public UIElement {
public:
    // Authored. The dot template must carry a sprite.
    platform::Handle<platform::SceneObject> dotPrefab;
    float radius = 100.0f;
    int count = 8;
    float fadeTime = 0.25f;   // brightness given to the lead dot
    float fadeSpeed = 0.25f;  // brightness lost per second

    void Show(bool aAnimate);
    void Hide(bool aAnimate);

    // Read by tests and the look: the dots' current brightness, in ring order.
    std::size_t DotCount() const { return _items.size(); }
    float DotTime(std::size_t aIndex) const { return _items.at(aIndex).time; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Item {
        platform::Handle<platform::Sprite> sprite;
        float time = 0.0f;
    };

    void Build();

    std::vector<Item> _items;
    int _nextIndex = 0;
    float _interval = 0.0f;
    bool _isInit = false;
    platform::TweenHandle _tweenAlpha;
};

} // namespace Corvane

#pragma once
// The level progress bar: current and next level numbers, a fill and a marker that slides
// along it.
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class LevelProgress : public UIElement {
public:
    // Authored.
    platform::Handle<platform::Widget> container;
    platform::Handle<platform::Label> currentLevel;
    platform::Handle<platform::Label> nextLevel;
    platform::Handle<platform::Sprite> fill;
    platform::Handle<platform::Sprite> roller;
    float fillOffset = 0.125f;
    float rollerStartPosition = -198.0f;
    float rollerEndPosition = 198.0f;

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int aValue);
    int NextLevel() const { return _nextLevel; }
    void SetNextLevel(int aValue);

    float Progress() const { return _progress; }
    // Jumps there; values outside 0..1 are not clamped.
    void SetProgressNow(float aValue);
    // Eases there.
    void SetProgress(float aValue);
    float DisplayProgress() const { return _displayProgress; }

    void Show(bool aValue);

protected:
    void OnFrame() override;

private:
    void UpdateVisual();

    float _progress = 0.0f;
    float _displayProgress = 0.0f;
    bool _isAnimate = false;
    int _currentLevel = 0;
    int _nextLevel = 0;
    platform::TweenHandle _tweenPosition;
    platform::TweenHandle _tweenAlpha;
};

} // namespace Corvane

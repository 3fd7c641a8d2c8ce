#pragma once
// One health bar: the fill shows the value, a trailing strip behind it catches up along a
// curve, and a player bar blinks its background below a share of the maximum.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/tween/curve.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

enum class HealthBarKind { Player = 0, Enemy = 1 };

struct VisualItem {
    HealthBarKind kind = HealthBarKind::Player;
    platform::SpriteName spriteName = "rect";
    platform::Color color = platform::Color::white;
};

class HealthBarItem : public UIElement {
public:
    // Authored.
    int offset = 16;
    float width = 168.0f;
    platform::Handle<platform::Sprite> background;
    platform::Handle<platform::Sprite> fill;
    platform::Handle<platform::Sprite> previousFill;
    float fillDuration = 0.25f;
    platform::Curve fillCurve;
    float activateBlinkPercent = 0.2f;
    float blinkInterval = 0.25f;
    platform::Color defaultColor = platform::Color::black;
    std::vector<platform::Color> blinkColors;
    std::vector<VisualItem> visuals;

    platform::Vector3 Position();
    void Position(platform::Vector3 aPosition);
    float MaxValue() const { return _maxValue; }
    void MaxValue(float aValue);
    float Value() const { return _value; }
    // At once, both strips.
    void Value(float aValue);
    // Animated: the trailing strip catches up.
    void SetValue(float aValue);
    void SetKind(HealthBarKind aKind);
    HealthBarKind Kind() const { return _kind; }

    bool IsBlinking() const { return _isBlink; }
    bool IsAnimating() const { return _isAnimate; }
    float VisualValue() const { return _visualValue; }
    // Widths the strips are drawn at.
    int FillWidth() const;
    int TrailWidth() const;

    void Tick(float aDeltaTime);

protected:
    void OnFrame() override;

private:
    int WidthOf(float aValue) const;
    bool BlinksAt(float aValue) const;
    void Redraw();

    HealthBarKind _kind = HealthBarKind::Player;
    float _value = 1.0f;
    float _visualValue = 1.0f;
    float _prevValue = 1.0f;
    float _maxValue = 1.0f;
    float _time = 0.0f;
    bool _isAnimate = false;
    float _blinkInterval = 0.0f;
    int _blinkIndex = 0;
    bool _isBlink = false;
};

} // namespace Corvane

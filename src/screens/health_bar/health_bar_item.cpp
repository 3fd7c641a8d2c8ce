/*
 * Draws one health bar from two strips and a background. A new value moves the fill at once, while
 * Tick eases the trailing strip from the old value to the new one and steps the background through
 * its blink colours. Redraw turns both values into strip widths, so the value setters call it
 * after changing state.
 */
#include "screens/health_bar/health_bar_item.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Corvane {

platform::Vector3 HealthBarItem::Position() { return GetTransform().LocalPosition(); }
void HealthBarItem::Position(platform::Vector3 aPosition) { GetTransform().SetLocalPosition(aPosition); }

void HealthBarItem::MaxValue(float aValue) {
    _maxValue = aValue;
    Redraw();
}

bool HealthBarItem::BlinksAt(float aValue) const {
    // The maximum is tested first because it is the divisor. The comparison is strict: with a
    // share of 0.2 and a maximum of 100, 19 blinks and 20 does not.
    return _kind == HealthBarKind::Player && _maxValue > 0.0f && aValue / _maxValue < activateBlinkPercent;
}

void HealthBarItem::Value(float aValue) {
    _isBlink = BlinksAt(aValue);
    _value = _visualValue = aValue;
    _isAnimate = false;
    Redraw();
}

void HealthBarItem::SetValue(float aValue) {
    _isBlink = BlinksAt(aValue);
    _prevValue = _value;
    _value = aValue;
    _time = 0.0f;
    _isAnimate = true;
    // The fill takes its new width here; the trail still uses _visualValue, which moves only in
    // Tick.
    Redraw();
}

void HealthBarItem::SetKind(HealthBarKind aKind) {
    _kind = aKind;
    for (const VisualItem& visual : visuals) {
        if (visual.kind != aKind) continue;
        if (platform::Sprite* back = background.Get()) back->SetColor(defaultColor);
        if (platform::Sprite* strip = fill.Get()) {
            strip->spriteName = visual.spriteName;
            strip->SetColor(visual.color);
        }
        break;
    }
}

int HealthBarItem::WidthOf(float aValue) const {
    // A maximum of zero or less leaves just the offset. With offset 16 and width 168, half health
    // gives 16 + 84 = 100.
    const float share = _maxValue > 0.0f ? aValue / _maxValue : 0.0f;
    return offset + platform::RoundToInt(width * share);
}

int HealthBarItem::FillWidth() const { return WidthOf(_value); }
int HealthBarItem::TrailWidth() const { return WidthOf(_visualValue); }

void HealthBarItem::Redraw() {
    if (platform::Sprite* strip = fill.Get()) strip->SetWidth(FillWidth());
    if (platform::Sprite* trail = previousFill.Get()) trail->SetWidth(TrailWidth());
    if (!_isBlink)
        if (platform::Sprite* back = background.Get()) back->SetColor(defaultColor);
}

void HealthBarItem::OnFrame() {
    if (platform::World* world = GetWorld()) Tick(world->GetTime().DeltaTime());
}

void HealthBarItem::Tick(float aDeltaTime) {
    if (_isAnimate) {
        _time += aDeltaTime;
        const float t = fillDuration > 0.0f ? _time / fillDuration : 1.0f;
        const float progress = fillCurve.keys.empty() ? std::min(t, 1.0f) : fillCurve.Evaluate(t);
        _visualValue = _prevValue + (_value - _prevValue) * progress;
        // Ends exactly on the value, even if the curve does not finish at 1 or the last frame
        // overshot the duration.
        if (_time >= fillDuration) {
            _isAnimate = false;
            _visualValue = _value;
        }
        Redraw();
    }
    if (_isBlink && !blinkColors.empty()) {
        _blinkInterval += aDeltaTime;
        if (_blinkInterval > blinkInterval) {
            // Advances before drawing, wraps at the end of the list, and takes at most one step
            // per tick however long the frame was.
            _blinkIndex = (_blinkIndex + 1) % static_cast<int>(blinkColors.size());
            if (platform::Sprite* back = background.Get()) back->SetColor(blinkColors[static_cast<std::size_t>(_blinkIndex)]);
            _blinkInterval = 0.0f;
        }
    }
}

} // namespace Corvane

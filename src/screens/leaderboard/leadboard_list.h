#pragma once
// The board's recycling list: only the rows near the visible band exist as objects; it scrolls
// with momentum under the finger, springs back past its ends, and moves the player's row from
// its old place to the new one while the place number counts along.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget.h"
#include "screens/leaderboard/leadboard_row.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class LeadboardList : public UIElement {
public:
    struct Row {
        std::string name;
        std::string flag;
        int place = 0;
    };

    std::function<int()> OnQuantity;
    std::function<Row(int)> OnRequestData;
    std::function<void(int)> OnReleaseData;

    // Authored.
    platform::Handle<platform::Widget> container;
    platform::Handle<UIButtonTrigger> trigger;
    platform::Handle<platform::SceneObject> itemPrefab;
    float rowHeight = 140.0f;
    float padding = 130.0f;
    platform::Handle<LeadboardRow> currentRow;
    platform::Curve curve;
    float scrollDuration = 3.0f;

    static inline float ACCEL_FACTOR = 1.0f;
    static inline float DECAY_FACTOR = 0.9f;

    LeadboardList& UpdateContent();
    LeadboardList& SetPlace(int aIndex);
    LeadboardList& ToPlace(int aFromIndex, int aToIndex);
    LeadboardList& OnCompleteAnimation(std::function<void()> aCallback);

    // One frame, given its length, the time and the pointer's height in UI units.
    void Tick(float aDeltaTime, double aNow, float aPointerY);

    float ScrollY() const { return _scrollY; }
    float Velocity() const { return _velocity; }
    bool IsMoving() const { return _isScrollTo; }
    int UsedRows() const;
    // The used row showing aIndex, or null.
    LeadboardRow* RowAt(int aIndex) const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    int Quantity() const { return OnQuantity ? OnQuantity() : 0; }
    void UpdateScroll(double aNow);
    void AddVisibleRow(int aIndex, double aTime);
    void ReleaseInvisibleRows(double aTime);
    void StartMove();
    void EndMove();

    std::vector<platform::Handle<LeadboardRow>> _rows;
    platform::Vector2 _touchPosition;
    bool _isPressed = false, _isReleased = true, _isDrag = false, _isDown = false;
    float _scrollY = 0.0f;
    float _dragOffset = 0.0f;
    float _y1 = 0.0f, _y2 = 0.0f;
    double _t1 = 0.0, _t2 = 0.0;
    float _velocity = 0.0f;
    float _scrollTopBound = 0.0f, _scrollBottomBound = 0.0f;
    float _visibleHeight = 0.0f, _listHeight = 0.0f;
    bool _isScrollTo = false;
    float _startScrollY = 0.0f, _endScrollY = 0.0f, _scrollTime = 0.0f;
    int _moveFromIndex = -1, _moveToIndex = -1;
    platform::TweenHandle _tweenCurrentScale;
    std::function<void()> _completeCallback;
};

} // namespace Corvane

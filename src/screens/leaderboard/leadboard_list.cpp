/*
 * Runs a scrolling list around one offset, _scrollY: a row's local y is its own position plus that
 * offset. OnFrame gathers time and pointer for Tick, which applies drag, momentum, the animated
 * move and the spring-back in that order, then lets UpdateScroll take up and release pooled rows.
 * UpdateContent derives the bounds from OnQuantity and the container's height, so it has to run
 * again when either changes. ToPlace starts a chain: currentRow grows, StartMove, the timed scroll
 * in Tick, currentRow shrinks, EndMove.
 */
#include "screens/leaderboard/leadboard_list.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/screen.h"
#include "platform/ui/ui_root.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

namespace {

// t is not clamped, so a curve that overshoots 1 carries the list past its target and back.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
std::string PlaceText(int aPlace) { return platform::Format("#{0}", aPlace); }

} // namespace

void LeadboardList::OnCreated() {
    Initialize();
    if (UIButtonTrigger* touch = trigger.Get()) {
        platform::Handle<LeadboardList> self(this);
        // The handlers only set flags for Tick to read, so a press and release between two ticks
        // starts no drag.
        touch->EventDown.Add(Life(), [self] {
            if (LeadboardList* list = self.Get()) list->_isPressed = true, list->_isReleased = false;
        });
        touch->EventUp.Add(Life(), [self] {
            if (LeadboardList* list = self.Get()) list->_isPressed = false, list->_isReleased = true;
        });
    }
}

LeadboardList& LeadboardList::UpdateContent() {
    _moveFromIndex = _moveToIndex = -1;
    const int n = Quantity();
    _scrollTopBound = -0.5f * rowHeight;
    const platform::Widget* box = container.Get();
    const float h = box ? static_cast<float>(box->Height()) : 0.0f;
    // The list starts at the bottom bound, showing its highest indexes. With rows of 140, a
    // container 1000 high and 1000 rows this is 1000 - 140 * 1001 = -139140.
    _scrollY = _scrollBottomBound = h - rowHeight * static_cast<float>(n + 1);
    _visibleHeight = h;
    _listHeight = rowHeight * static_cast<float>(n);
    // A list that fits is centred instead: three rows of 140 in 1000 give -70 + 500 - 210 = 220.
    if (h >= _listHeight) _scrollY = -0.5f * rowHeight + 0.5f * h - 0.5f * _listHeight;
    return *this;
}

// Brings the row at aIndex to local y 0 by cancelling its own position, rowHeight * (aIndex - 1).
// No bound is applied here; Tick pulls a long list back if the offset lies outside.
LeadboardList& LeadboardList::SetPlace(int aIndex) {
    _scrollY = -rowHeight * static_cast<float>(aIndex - 1);
    return *this;
}

LeadboardList& LeadboardList::OnCompleteAnimation(std::function<void()> aCallback) {
    _completeCallback = std::move(aCallback);
    return *this;
}

// Jumps to the old place at once and scrolls only after currentRow has grown. The two indexes are
// stored for AddVisibleRow, which makes the list's own rows there transparent while currentRow
// stands in for them.
LeadboardList& LeadboardList::ToPlace(int aFromIndex, int aToIndex) {
    _moveFromIndex = aFromIndex;
    _moveToIndex = aToIndex;
    _scrollY = -rowHeight * static_cast<float>(aFromIndex - 1);
    LeadboardRow* row = currentRow.Get();
    if (!row) {
        StartMove();
        return *this;
    }
    row->SetActive(true);
    row->HideIndicators();
    row->GetTransform().SetLocalScale({1, 1, 1});
    _tweenCurrentScale.Kill();
    if (platform::Widget* widget = row->Widget()) {
        platform::Handle<LeadboardList> self(this);
        _tweenCurrentScale = DoScale(*widget, {1.25f, 1.25f, 1.0f}, 0.25f);
        _tweenCurrentScale.SetEase(platform::Ease::OutBack).SetDelay(0.25f);
        _tweenCurrentScale.OnComplete([self] {
            if (LeadboardList* list = self.Get()) list->StartMove();
        });
    } else {
        StartMove();
    }
    return *this;
}

void LeadboardList::StartMove() {
    if (LeadboardRow* row = currentRow.Get()) {
        // A higher index is a better place, so 500 to 520 shows the up arrow.
        const bool up = _moveFromIndex < _moveToIndex;
        row->ShowUpIndicator(up);
        row->ShowDownIndicator(!up);
    }
    _isScrollTo = true;
    _scrollTime = 0.0f;
    _startScrollY = _scrollY;
    _endScrollY = -rowHeight * static_cast<float>(_moveToIndex - 1);
}

// Hands the display back from currentRow to the list's own row at the target, which still has the
// text it got when taken up. If no used row shows the target, the copying is skipped but the
// callback still runs.
void LeadboardList::EndMove() {
    LeadboardRow* row = currentRow.Get();
    if (row) row->SetActive(false);
    if (LeadboardRow* target = RowAt(_moveToIndex)) {
        if (row) {
            if (FlagView* flag = target->sprFlag.Get(); flag && row->sprFlag) flag->SetFlag(row->sprFlag->Flag());
            if (target->lblName && row->lblName) target->lblName->SetText(row->lblName->Text());
            if (target->lblPlace && row->lblPlace) target->lblPlace->SetText(row->lblPlace->Text());
        }
        if (target->highlight) target->highlight->Object().SetActive(true);
        target->SetAlpha(1.0f);
    }
    // The callback is moved out and the state cleared before it runs, so it can start another move
    // or set a new callback without that being wiped afterwards.
    auto callback = std::move(_completeCallback);
    _completeCallback = nullptr;
    _moveFromIndex = _moveToIndex = -1;
    if (callback) callback();
}

void LeadboardList::OnFrame() {
    platform::World* world = GetWorld();
    if (!world) return;
    float pointerY = 0.0f;
    if (platform::Input* input = platform::Input::CurrentOrNull()) {
        platform::UiRoot* root = world->FindFirst<platform::UiRoot>();
        const float height = static_cast<float>(root ? root->ActiveHeight() : platform::UiRoot::kDefaultActiveHeight);
        // Pixels become UI units: 960 on a screen 1920 high with an active height of 1280 gives
        // 640.
        pointerY = input->PointerPosition().y * height / static_cast<float>(std::max(1, platform::Screen::Height()));
    }
    // Unscaled time keeps the list moving while game time is slowed or stopped.
    Tick(world->GetTime().UnscaledDeltaTime(), world->GetTime().UnscaledTime(), pointerY);
}

void LeadboardList::Tick(float aDeltaTime, double aNow, float aPointerY) {
    if (_isPressed && !_isDrag) {
        // Both samples restart at the press, so the release speed comes from this drag alone.
        _y1 = _y2 = _scrollY;
        _t1 = _t2 = aNow;
        _isDrag = _isDown = true;
        _dragOffset = aPointerY - _scrollY;
        _touchPosition = {0.0f, aPointerY};
    }
    if (_isReleased && _isDrag) {
        _isDrag = false;
        // Speed is measured from the older sample: 30 units in 0.05 s give 600 units per second. A
        // zero span gives no speed instead of a division by zero.
        const double span = (aNow - _t2) * ACCEL_FACTOR;
        _velocity = span > 0.0 ? static_cast<float>((_scrollY - _y2) / span) : 0.0f;
    }
    float y = _scrollY;
    if (_isDrag && _visibleHeight < _listHeight) {
        // The offset taken at the press keeps the list from jumping to the pointer.
        y = aPointerY - _dragOffset;
        if (aNow - _t2 > 0.01) {
            _t2 = _t1;
            _t1 = aNow;
            _y2 = _y1;
            _y1 = _scrollY;
        }
    } else if (std::abs(_velocity) > 0.00001f) {
        y = _scrollY + _velocity * aDeltaTime;
        // Damping is per tick, whatever its length: 600 becomes 540, then 486, and anything under
        // 0.1 stops.
        _velocity *= DECAY_FACTOR;
        if (std::abs(_velocity) < 0.1f) _velocity = 0.0f;
    }
    _scrollY = y;

    // The animated move overwrites what drag or momentum gave above.
    if (_isScrollTo) {
        _scrollTime += aDeltaTime;
        const float t = scrollDuration > 0.0f ? _scrollTime / scrollDuration : 1.0f;
        const float v = curve.keys.empty() ? std::min(t, 1.0f) : curve.Evaluate(t);
        _scrollY = Lerp(_startScrollY, _endScrollY, v);
        if (LeadboardRow* row = currentRow.Get(); row && row->lblPlace) {
            // Halfway from 500 to 520, k is 510, which reads #490 in a list of 1000.
            const int k = platform::RoundToInt(Lerp(static_cast<float>(_moveFromIndex), static_cast<float>(_moveToIndex), v));
            row->lblPlace->SetText(PlaceText(Quantity() - k));
        }
        if (_scrollTime >= scrollDuration) {
            // Cleared first so that the ending is started once. The move indexes stay set until
            // EndMove, which needs the target.
            _isScrollTo = false;
            LeadboardRow* row = currentRow.Get();
            if (row) row->HideIndicators();
            platform::Widget* widget = row ? row->Widget() : nullptr;
            if (widget) {
                platform::Handle<LeadboardList> self(this);
                _tweenCurrentScale.Kill();
                _tweenCurrentScale = DoScale(*widget, {1, 1, 1}, 0.25f);
                _tweenCurrentScale.SetEase(platform::Ease::OutBack);
                _tweenCurrentScale.OnComplete([self] {
                    if (LeadboardList* list = self.Get()) list->EndMove();
                });
            } else {
                EndMove();
            }
        }
    }
    const platform::Widget* box = container.Get();
    const float h = box ? static_cast<float>(box->Height()) : 0.0f;
    // A list that fits keeps its centred offset. Otherwise each tick closes aDeltaTime * 4 of the
    // gap, a fifth of it at 0.05 s.
    if (!_isScrollTo && _isReleased && !_isDrag && _listHeight > h) {
        if (_scrollY > _scrollTopBound)
            _scrollY = Lerp(_scrollY, _scrollTopBound, aDeltaTime * 4.0f);
        else if (_scrollY < _scrollBottomBound)
            _scrollY = Lerp(_scrollY, _scrollBottomBound, aDeltaTime * 4.0f);
    }
    if (_isDown && _isReleased) _isDown = false;
    UpdateScroll(aNow);
}

void LeadboardList::UpdateScroll(double aNow) {
    const int n = Quantity();
    const float a = std::abs(_scrollY) + _scrollTopBound;
    // Only the band near the view is walked: the sum of row heights grows by one row each index.
    const int first = std::max(0, static_cast<int>(std::floor((a - padding) / rowHeight)) - 2);
    // The extra indexes on both ends are a margin; the test in the loop decides. At offset -139140
    // with the sizes above and padding 130, a is 139070, indexes 990 to 999 are walked and 992 to
    // 999 pass.
    const int last = std::min(n - 1, static_cast<int>(std::ceil((a + _visibleHeight + padding) / rowHeight)) + 1);
    for (int index = first; index <= last; ++index) {
        const float s = rowHeight * static_cast<float>(index + 1);
        if (a - padding < s && s < a + _visibleHeight + padding) AddVisibleRow(index, aNow);
    }
    // This has to follow the loop with the same aNow: a used row without that stamp counts as out
    // of view.
    ReleaseInvisibleRows(aNow);
    for (auto& handle : _rows)
        if (LeadboardRow* row = handle.Get(); row && row->IsUsed()) row->SetScroll(_scrollY);
}

LeadboardRow* LeadboardList::RowAt(int aIndex) const {
    for (const auto& handle : _rows)
        if (LeadboardRow* row = handle.Get(); row && row->IsUsed() && row->Index() == aIndex) return row;
    return nullptr;
}

int LeadboardList::UsedRows() const {
    int used = 0;
    for (const auto& handle : _rows)
        if (LeadboardRow* row = handle.Get(); row && row->IsUsed()) ++used;
    return used;
}

// Stamps the row already showing aIndex, or fills a free one, and instantiates the prefab only
// when the pool has none free. The pool therefore grows to the largest number of rows needed at
// once.
void LeadboardList::AddVisibleRow(int aIndex, double aTime) {
    if (LeadboardRow* shown = RowAt(aIndex)) {
        shown->Time(aTime);
        return;
    }
    LeadboardRow* row = nullptr;
    for (auto& handle : _rows)
        if (LeadboardRow* candidate = handle.Get(); candidate && !candidate->IsUsed()) {
            row = candidate;
            break;
        }
    if (!row) {
        const platform::SceneObject* original = itemPrefab.Get();
        platform::World* world = GetWorld();
        platform::Widget* box = container.Get();
        if (!original || !world) return;
        platform::SceneObject& copy = world->Instantiate(*original, box ? &box->Object() : &Object());
        row = copy.Get<LeadboardRow>();
        if (!row) {
            copy.Destroy();
            return;
        }
        _rows.emplace_back(row);
    }
    row->IsUsed(true);
    row->Index(aIndex);
    row->Time(aTime);
    row->Position(rowHeight * static_cast<float>(aIndex - 1));
    const Row data = OnRequestData ? OnRequestData(aIndex) : Row{};
    if (row->lblName) row->lblName->SetText(data.name);
    if (row->lblPlace) row->lblPlace->SetText(PlaceText(Quantity() - data.place));
    if (row->sprFlag) row->sprFlag->SetFlag(data.flag);
    if (row->highlight) row->highlight->Object().SetActive(data.name == "YOU");
    // Alpha is decided only when a row is taken up; EndMove makes the target opaque again.
    row->SetAlpha(aIndex == _moveFromIndex || aIndex == _moveToIndex ? 0.0f : 1.0f);
}

void LeadboardList::ReleaseInvisibleRows(double aTime) {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        LeadboardRow* row = _rows[i].Get();
        if (!row || !row->IsUsed() || std::abs(row->Time() - aTime) < 0.00001) continue;
        row->IsUsed(false);
        // The argument is the slot in _rows, not the list index the row was showing.
        if (OnReleaseData) OnReleaseData(static_cast<int>(i));
    }
}

} // namespace Corvane

/*
 * Walks the items of several presets as one sequence and has KivPool create a pool for each.
 * Start() totals the items and Step() moves a preset index and an item index forward, while
 * _current against _count tells when to stop.
 */
#include "framework/pools/pool_load_cursor.h"

#include <algorithm>

#include "framework/pools/kiv_pool.h"

namespace Kivhold::Pools {

void PoolLoadCursor::Start(std::vector<std::shared_ptr<const KivPoolPreset>> aPresets) {
    _presets = std::move(aPresets);
    _current = 0;
    _count = 0;
    for (const auto& preset : _presets) _count += static_cast<int>(preset->items.size());
    _currentPoolIndex = 0;
    _currentItemIndex = 0;
    _currentPool = _presets.empty() ? nullptr : _presets.front().get();
}

void PoolLoadCursor::Step(int aCountPerStep) {
    // With 12 items and 10 done, a step of 5 is cut to 2. With no items it is 0, so a null
    // _currentPool is not touched.
    const int count = std::min(std::max(aCountPerStep, 1), _count - _current);
    for (int i = 0; i < count; ++i) {
        // A loop rather than a single test, so that several empty presets in a row are passed
        // over. It can't run off the list, because count leaves at least one item ahead.
        while (_currentItemIndex >= _currentPool->items.size()) {
            _currentPool = _presets[++_currentPoolIndex].get();
            _currentItemIndex = 0;
        }
        KivPool::Add(_currentPool->items[_currentItemIndex++]);
        ++_current;
    }
}

} // namespace Kivhold::Pools

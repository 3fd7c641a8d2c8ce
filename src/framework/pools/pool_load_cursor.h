#pragma once
// Where a frame-spread load of pool presets has got to: it creates the pools of the presets'
// items in order, a given number of items (whole pools) per step. Shared by the loader system
// and the loader component.
#include <memory>
#include <vector>

#include "framework/pools/kiv_pool_preset.h"

namespace Kivhold::Pools {

class PoolLoadCursor {
public:
    // Back to the first item of the first preset; counts the items of all of them.
    void Start(std::vector<std::shared_ptr<const KivPoolPreset>> aPresets);
    // Creates the pools of the next aCountPerStep items (at least one, so a load always ends).
    void Step(int aCountPerStep);

    int Current() const { return _current; }
    int Count() const { return _count; }
    bool Done() const { return _current >= _count; }
    // Items done over items in all, 0..1; 1 when there was nothing to load.
    float Progress() const {
        return _count > 0 ? static_cast<float>(_current) / static_cast<float>(_count) : 1.0f;
    }

private:
    // The presets are held, so a list changed during the load cannot pull one away.
    std::vector<std::shared_ptr<const KivPoolPreset>> _presets;
    const KivPoolPreset* _currentPool = nullptr;
    std::size_t _currentPoolIndex = 0;
    std::size_t _currentItemIndex = 0;
    int _current = 0;
    int _count = 0;
};

} // namespace Kivhold::Pools

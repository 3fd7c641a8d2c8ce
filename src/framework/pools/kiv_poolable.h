#pragma once
// The component every pooled instance carries: it knows its pool and switches the instance on
// when it is taken out and off when it goes back.
#include <functional>
#include <memory>

#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/scene/component.h"

namespace Kivhold::Pools {

class KivPoolContainer;

class KivPoolable : public platform::Component {
public:
    platform::Event<> EventExtractedFromPool;
    platform::Event<> EventPlacedToPool;

    // The pool this instance belongs to; null for an instance no pool made, and once the pool
    // or the instance is gone.
    // Checked, not locked: every get and return asks, and locking costs two atomic updates.
    KivPoolContainer* Pool() const { return _pool.expired() ? nullptr : _poolPtr; }
    void SetPool(const std::shared_ptr<KivPoolContainer>& aPool) {
        _pool = aPool;
        _poolPtr = aPool.get();
    }

    // Hands the instance back to its pool (a warning when it has none).
    KivPoolable& ReturnToPool();

    // One-shot callbacks for the next extraction and the next return; the last one set wins.
    KivPoolable& OnExtracted(std::function<void()> aCallback);
    KivPoolable& OnReturned(std::function<void()> aCallback);

    // Called by the container: the one-shot callback, then the event, then (de)activation, so
    // listeners still see the state the instance had before.
    void ExtractedFromPool();
    void ReturnedToPool();

protected:
    void OnDestroyed() override { _pool.reset(); }

private:
    std::weak_ptr<KivPoolContainer> _pool;
    KivPoolContainer* _poolPtr = nullptr;  // valid while _pool has not expired
    platform::OneShot<> _extractedCallback;
    platform::OneShot<> _returnedCallback;
};

} // namespace Kivhold::Pools

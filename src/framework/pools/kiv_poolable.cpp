#include "framework/pools/kiv_poolable.h"

#include "framework/pools/kiv_pool_container.h"
#include "platform/flow/guarded_call.h"
#include "platform/scene/scene_object.h"
#include "shell/log/log.h"

namespace Kivhold::Pools {

KivPoolable& KivPoolable::ReturnToPool() {
    if (KivPoolContainer* pool = Pool()) {
        pool->Add(this);
    } else {
        A::Editor::Warning("Object `" + Object().Name() + "` is not polled and trying to returning to the pool.", *this,
                           this);
    }
    return *this;
}

KivPoolable& KivPoolable::OnExtracted(std::function<void()> aCallback) {
    _extractedCallback.Set(std::move(aCallback));
    return *this;
}

KivPoolable& KivPoolable::OnReturned(std::function<void()> aCallback) {
    _returnedCallback.Set(std::move(aCallback));
    return *this;
}

// A throwing callback is logged and the instance still changes state, so the pool's stack and
// the instance's active flag never disagree.
void KivPoolable::ExtractedFromPool() {
    platform::GuardedCall(this, [this] { _extractedCallback.Invoke(); });
    EventExtractedFromPool.Raise();
    Object().SetActive(true);
}

void KivPoolable::ReturnedToPool() {
    platform::GuardedCall(this, [this] { _returnedCallback.Invoke(); });
    EventPlacedToPool.Raise();
    Object().SetActive(false);
}

} // namespace Kivhold::Pools

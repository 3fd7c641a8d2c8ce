#pragma once
// Bullet's hashed pair cache, which also keeps each proxy's partners, so that taking a body out
// of the world (a pooled object switched off) touches that body's pairs only. Bullet's own
// cache walks every pair in the world twice for it, which in a pile of a thousand bubbles is
// most of a toggle's cost.
#include <btBulletCollisionCommon.h>

#include <unordered_map>
#include <vector>

namespace platform::physics {

class PartnerPairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    // For tests: the partners the cache knows for a proxy.
    std::size_t PartnerCount(btBroadphaseProxy* proxy) const;

private:
    // The proxy's pairs by their place in the pair array, lowest first.
    std::vector<btBroadphasePair*> PairsOf(btBroadphaseProxy* proxy);
    void Forget(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);

    std::unordered_map<btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners_;
};

} // namespace platform::physics

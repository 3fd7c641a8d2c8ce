#include "platform/physics/pair_cache.h"

#include <algorithm>

namespace platform::physics {

btBroadphasePair* PartnerPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (pair && getNumOverlappingPairs() > before) {
        partners_[proxy0].push_back(proxy1);
        partners_[proxy1].push_back(proxy0);
    }
    return pair;
}

void PartnerPairCache::Forget(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    auto it = partners_.find(proxy);
    if (it == partners_.end()) return;
    std::vector<btBroadphaseProxy*>& list = it->second;
    auto at = std::find(list.begin(), list.end(), partner);
    if (at == list.end()) return;
    *at = list.back();
    list.pop_back();
    if (list.empty()) partners_.erase(it);
}

void* PartnerPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) {
    Forget(proxy0, proxy1);
    Forget(proxy1, proxy0);
    return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
}

std::vector<btBroadphasePair*> PartnerPairCache::PairsOf(btBroadphaseProxy* proxy) {
    std::vector<btBroadphasePair*> pairs;
    auto it = partners_.find(proxy);
    if (it == partners_.end()) return pairs;
    for (btBroadphaseProxy* partner : it->second)
        if (btBroadphasePair* pair = findPair(proxy, partner)) pairs.push_back(pair);
    std::sort(pairs.begin(), pairs.end());  // one array: address order is place order
    return pairs;
}

void PartnerPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Bullet's walk removes them in the order of their place, each removal moving the last pair
    // into the freed place (where the walk looks again). Removing the lowest-placed one each
    // time does the same, so the pair array, and with it the solver's order, ends up as
    // Bullet's own cache would leave it.
    for (;;) {
        const std::vector<btBroadphasePair*> pairs = PairsOf(proxy);
        if (pairs.empty()) break;
        removeOverlappingPair(pairs.front()->m_pProxy0, pairs.front()->m_pProxy1, dispatcher);
    }
    partners_.erase(proxy);
}

void PartnerPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    for (btBroadphasePair* pair : PairsOf(proxy)) cleanOverlappingPair(*pair, dispatcher);
}

std::size_t PartnerPairCache::PartnerCount(btBroadphaseProxy* proxy) const {
    auto it = partners_.find(proxy);
    return it == partners_.end() ? 0 : it->second.size();
}

} // namespace platform::physics

// Turning Bullet's contact manifolds into enter/stay/exit reports per collider pair.
#include <algorithm>
#include <array>
#include <utility>

#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

// A solid pair starts touching within this gap, and a trigger pair once the shapes overlap;
// both keep touching while Bullet keeps any point for them. The gap between the two keeps
// resting contacts from flickering in and out.
constexpr float kTouchGap = 0.005f;

Vector3 BodyVelocity(const BodyRecord* body) { return body ? FromBt(body->velocityBeforeSolve) : Vector3{}; }

bool HasChildren(const btCollisionObject* object) {
    return object->getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE;
}

} // namespace

void World::Impl::CollectReports() {
    touches.clear();
    touchPoints.clear();
    btDispatcher& manifolds = *world->getDispatcher();
    const int count = manifolds.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold& manifold = *manifolds.getManifoldByIndexInternal(m);
        const int points = manifold.getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* object0 = manifold.getBody0();
        const btCollisionObject* object1 = manifold.getBody1();
        // Only compound bodies need each point's child looked up; other manifolds are one pair.
        const bool perPoint = HasChildren(object0) || HasChildren(object1);
        std::array<std::pair<ColliderRecord*, ColliderRecord*>, MANIFOLD_CACHE_SIZE> sides{};
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            sides[i] = perPoint || i == 0 ? std::pair(ColliderOf(object0, point.m_index0), ColliderOf(object1, point.m_index1))
                                          : sides[0];
        }
        // One entry per collider pair, its points kept together.
        std::array<bool, MANIFOLD_CACHE_SIZE> done{};
        for (int i = 0; i < points; ++i) {
            const auto [c0, c1] = sides[i];
            if (done[i] || !c0 || !c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            const bool flip = trigger ? (!c0->trigger || (c1->trigger && c1->id < c0->id)) : c1->id < c0->id;
            Touch touch;
            touch.a = flip ? c1 : c0;
            touch.b = flip ? c0 : c1;
            touch.state = {touch.a->id, touch.b->id, trigger};
            touch.reported = trigger || Wanted(*touch.a) || Wanted(*touch.b);
            if (!touch.reported) {
                // Nobody listens: such a pair is not tracked at all, which is most of a busy
                // scene's contacts. A listener added while it touches hears it enter next step.
                for (int j = i; j < points; ++j) done[j] = done[j] || sides[j] == sides[i];
                continue;
            }
            touch.firstPoint = static_cast<std::uint32_t>(touchPoints.size());
            for (int j = i; j < points; ++j) {
                if (sides[j] != sides[i]) continue;
                done[j] = true;
                const btManifoldPoint& point = manifold.getContactPoint(j);
                const float distance = point.getDistance();
                if (distance <= (trigger ? 0.0f : kTouchGap)) touch.newlyTouching = true;
                if (trigger) continue;
                // Bullet's normal points from object1 to object0; ours from b to a.
                const btVector3 normal = flip ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
                touch.impulse += normal * point.getAppliedImpulse();
                touchPoints.push_back(
                    {FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), FromBt(normal), distance});
                ++touch.pointCount;
            }
            touches.push_back(touch);
        }
    }
    std::sort(touches.begin(), touches.end(),
              [](const Touch& x, const Touch& y) { return x.state.Key() < y.state.Key(); });

    // Contact reports reuse last step's elements, and with them their point buffers.
    contactCount = 0;
    const auto emit = [&](Phase phase, const PairState& state, const Touch* touch) {
        const ColliderRecord* a = touch ? touch->a : Find(state.a);
        const ColliderRecord* b = touch ? touch->b : Find(state.b);
        if (!a || !b) return;
        if (touch ? !touch->reported : !state.trigger && !Wanted(*a) && !Wanted(*b)) return;
        if (state.trigger) {
            reports.triggers.push_back({phase, a->id, b->id, a->body, b->body, a->user, b->user});
            return;
        }
        if (contactCount == reports.contacts.size()) reports.contacts.emplace_back();
        ContactReport& report = reports.contacts[contactCount++];
        report.phase = phase;
        report.a = a->id;
        report.b = b->id;
        report.bodyA = a->body;
        report.bodyB = b->body;
        report.userA = a->user;
        report.userB = b->user;
        report.relativeVelocity = BodyVelocity(Find(b->body)) - BodyVelocity(Find(a->body));
        report.contacts.clear();
        report.impulse = {};
        if (touch) {
            report.impulse = FromBt(touch->impulse);
            const auto begin = touchPoints.begin() + touch->firstPoint;
            report.contacts.assign(begin, begin + touch->pointCount);
        }
    };
    nextPairs.clear();
    auto previous = pairs.begin();
    for (const Touch& touch : touches) {
        while (previous != pairs.end() && previous->Key() < touch.state.Key()) {
            emit(Phase::Exit, *previous, nullptr);
            ++previous;
        }
        const bool known = previous != pairs.end() && previous->Key() == touch.state.Key();
        if (known) {
            ++previous;
            emit(Phase::Stay, touch.state, &touch);
            nextPairs.push_back(touch.state);
        } else if (touch.newlyTouching) {
            emit(Phase::Enter, touch.state, &touch);
            nextPairs.push_back(touch.state);
        }
    }
    for (; previous != pairs.end(); ++previous) emit(Phase::Exit, *previous, nullptr);
    reports.contacts.resize(contactCount);
    pairs.swap(nextPairs);
}

} // namespace platform::physics

// Turning Bullet's contact manifolds into enter/stay/exit reports per collider pair.
#include <algorithm>

#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

// A solid pair starts touching within this gap, and a trigger pair once the shapes overlap;
// both keep touching while Bullet keeps any point for them. The gap between the two keeps
// resting contacts from flickering in and out.
constexpr float kTouchGap = 0.005f;

struct Gathered {
    PairState state;
    ContactReport report;  // contacts only
    bool newlyTouching = false;
};

Vector3 BodyVelocity(const BodyRecord* body) { return body ? FromBt(body->velocityBeforeSolve) : Vector3{}; }

} // namespace

void World::Impl::CollectReports() {
    std::vector<Gathered> current;
    btDispatcher& manifolds = *world->getDispatcher();
    const int count = manifolds.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold& manifold = *manifolds.getManifoldByIndexInternal(m);
        const int points = manifold.getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* object0 = manifold.getBody0();
        const btCollisionObject* object1 = manifold.getBody1();
        // A manifold belongs to one pair of Bullet objects, and a collider pair never spans two
        // manifolds, so only this manifold's entries need searching.
        const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(current.size());
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            ColliderRecord* c0 = ColliderOf(object0, point.m_index0);
            ColliderRecord* c1 = ColliderOf(object1, point.m_index1);
            if (!c0 || !c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            bool flip = trigger ? (!c0->trigger || (c1->trigger && c1->id < c0->id)) : c1->id < c0->id;
            ColliderRecord* a = flip ? c1 : c0;
            ColliderRecord* b = flip ? c0 : c1;
            const float sign = flip ? -1.0f : 1.0f;  // Bullet's normal points from object1 to object0
            auto found = std::find_if(current.begin() + first, current.end(), [&](const Gathered& g) {
                return g.state.a == a->id && g.state.b == b->id && g.state.trigger == trigger;
            });
            if (found == current.end()) {
                Gathered g;
                g.state = {a->id, b->id, trigger, true};
                current.push_back(std::move(g));
                found = current.end() - 1;
            }
            const float distance = point.getDistance();
            if (distance <= (trigger ? 0.0f : kTouchGap)) found->newlyTouching = true;
            if (trigger) continue;
            const btVector3 normal = point.m_normalWorldOnB * sign;
            found->report.impulse += FromBt(normal * point.getAppliedImpulse());
            found->report.contacts.push_back(
                {FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), FromBt(normal), distance});
        }
    }
    std::sort(current.begin(), current.end(),
              [](const Gathered& x, const Gathered& y) { return x.state.Key() < y.state.Key(); });

    std::vector<PairState> next;
    next.reserve(current.size());
    auto previous = pairs.begin();
    auto emit = [&](Phase phase, const PairState& state, ContactReport* data) {
        const ColliderRecord* a = Find(state.a);
        const ColliderRecord* b = Find(state.b);
        if (!a || !b) return;
        if (state.trigger) {
            reports.triggers.push_back({phase, a->id, b->id, a->body, b->body, a->user, b->user});
            return;
        }
        ContactReport report;
        if (data) report = std::move(*data);
        report.phase = phase;
        report.a = a->id;
        report.b = b->id;
        report.bodyA = a->body;
        report.bodyB = b->body;
        report.userA = a->user;
        report.userB = b->user;
        report.relativeVelocity = BodyVelocity(Find(b->body)) - BodyVelocity(Find(a->body));
        reports.contacts.push_back(std::move(report));
    };
    for (Gathered& g : current) {
        while (previous != pairs.end() && previous->Key() < g.state.Key()) {
            emit(Phase::Exit, *previous, nullptr);
            ++previous;
        }
        const bool known = previous != pairs.end() && previous->Key() == g.state.Key();
        if (known) {
            ++previous;
            emit(Phase::Stay, g.state, &g.report);
            next.push_back(g.state);
        } else if (g.newlyTouching) {
            emit(Phase::Enter, g.state, &g.report);
            next.push_back(g.state);
        }
    }
    for (; previous != pairs.end(); ++previous) emit(Phase::Exit, *previous, nullptr);
    pairs = std::move(next);
}

} // namespace platform::physics

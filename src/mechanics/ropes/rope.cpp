/*
 * Builds a chain of Segment copies and draws it as a smooth line. Initialize checks the template,
 * then calls CreateSegments once per link; _posSegment and _lastSegment carry the growing end from
 * one call to the next. Joining the ends, setting masses and SetDynamic all work on links that
 * already exist, so they have to come after Initialize. DrawLook rebuilds the curve from the
 * links' current positions, once when the chain is built and then every late frame.
 */
#include "mechanics/ropes/rope.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

using platform::Vector3;

namespace {
constexpr const char* kSender = "[Rope]";
}

bool Rope::Initialize() {
    if (_built) return true;
    if (!PrefabSegment) {
        A::Error("rope " + Object().Name() + " has no PrefabSegment", kSender, this);
        return false;
    }
    // Checked before the first copy is made, so a refused template leaves no half-built chain and
    // Initialize can be called again.
    if (const std::string missing = Segment::MissingParts(PrefabSegment->Root()); !missing.empty()) {
        A::Error("rope " + Object().Name() + ": segment template " + PrefabSegment.Path() + " has " + missing, kSender,
                 this);
        return false;
    }
    _posSegment = GetTransform().Position();
    for (int i = 0; i < Lenght; ++i) CreateSegments();
    _look = Object().Get<platform::LineRenderer>();
    _built = true;
    DrawLook();
    return true;
}

void Rope::CreateSegments() {
    if (!PrefabSegment) return;
    platform::SceneObject& copy = platform::World::Current().Instantiate(PrefabSegment->Root(), &Object());
    copy.GetTransform().SetPosition(_posSegment);
    Segment* segment = copy.Get<Segment>();
    if (!segment) return;
    segment->Initialize();
    _listSegments.emplace_back(segment);
    // The first link has nothing above it: it is remembered for JointWithStartBody, and its hinge
    // swings without limits.
    if (Segment* previous = _lastSegment.Get()) {
        segment->SetJointWith(previous->Rigidbody());
    } else {
        _firstSegment = segment;
        segment->UseJointLimit(false);
    }
    if (platform::RigidBody* body = segment->Rigidbody()) body->SetKinematic(true);
    // The rear end is read after the copy has been placed, so it is a world position and the next
    // link starts exactly there.
    if (const platform::Transform* ass = segment->Ass.Get()) _posSegment = ass->Position();
    _lastSegment = segment;
}

void Rope::JointWithStartBody(platform::RigidBody* aBody) {
    if (Segment* first = _firstSegment.Get()) first->SetJointWith(aBody);
}

void Rope::JointWithEndBody(platform::RigidBody* aBody) {
    // The body below carries the joint: it hangs from the last link.
    if (!aBody) return;
    if (auto* joint = aBody->Object().Get<platform::Joint>()) joint->SetConnectedBody(GetEndBody());
}

Vector3 Rope::GetEndPoint() const {
    const Segment* last = _lastSegment.Get();
    const platform::Transform* ass = last ? last->Ass.Get() : nullptr;
    return ass ? ass->Position() : GetTransform().Position();
}

platform::RigidBody* Rope::GetEndBody() const {
    const Segment* last = _lastSegment.Get();
    return last ? last->Rigidbody() : nullptr;
}

void Rope::HideLastSegment() {
    Segment* last = _lastSegment.Get();
    if (!last) return;
    for (const auto* part : {&last->Body, &last->Ass, &last->Face, &last->PreAss})
        if (platform::Transform* transform = part->Get()) transform->Object().SetActive(false);
}

void Rope::BalansMass(float aStartMass, float aAddMass) {
    float mass = aStartMass;
    // Walks from the bottom up: with three links, a start of 1 and a step of 0.5, the bottom link
    // gets 1, the middle 1.5 and the top 2.
    for (auto it = _listSegments.rbegin(); it != _listSegments.rend(); ++it) {
        if (Segment* segment = it->Get())
            if (platform::RigidBody* body = segment->Rigidbody()) body->SetMass(mass);
        mass += aAddMass;
    }
}

void Rope::SetDynamic() {
    for (const auto& handle : _listSegments)
        if (Segment* segment = handle.Get())
            if (platform::RigidBody* body = segment->Rigidbody()) body->SetKinematic(false);
}

std::vector<Vector3> Rope::JointPoints() const {
    std::vector<Vector3> points;
    for (const auto& handle : _listSegments) {
        const Segment* segment = handle.Get();
        if (!segment) continue;
        // Only the first link gives its front end, as every later link starts at the Ass above it;
        // 15 whole links give 16 points.
        if (points.empty()) points.push_back(segment->Face.Get() ? segment->Face.Get()->Position() : segment->GetTransform().Position());
        // A hidden last link still has its ends: the curve reaches the core.
        if (const platform::Transform* ass = segment->Ass.Get()) points.push_back(ass->Position());
    }
    return points;
}

void Rope::OnLateFrame() { DrawLook(); }

void Rope::DrawLook() {
    platform::LineRenderer* look = _look.Get();
    if (!look || !_built) return;
    const std::vector<Vector3> curve = SmoothCurve(JointPoints(), kCurveSteps);
    look->worldSpace = true;
    look->SetPointCount(static_cast<int>(curve.size()));
    for (std::size_t i = 0; i < curve.size(); ++i) look->SetPoint(static_cast<int>(i), curve[i]);
}

std::vector<Vector3> SmoothCurve(const std::vector<Vector3>& points, int steps) {
    // With fewer than three points there is no bend to smooth, so they are returned unchanged.
    if (points.size() < 3 || steps < 2) return points;
    std::vector<Vector3> curve;
    curve.reserve((points.size() - 1) * static_cast<std::size_t>(steps) + 1);
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // At either end of the chain the missing neighbour is replaced by the end point itself,
        // which keeps the index in range.
        const Vector3 p0 = points[i == 0 ? 0 : i - 1];
        const Vector3 p1 = points[i];
        const Vector3 p2 = points[i + 1];
        const Vector3 p3 = points[i + 1 == last ? last : i + 2];
        // At t = 0 the formula gives p1 itself, so the curve passes through every link end. t
        // stops short of 1 because p2 opens the next span; the final point is added after the
        // loops. 16 points at 4 steps give 15 * 4 + 1 = 61.
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float t2 = t * t;
            const float t3 = t2 * t;
            curve.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                             (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                            0.5f);
        }
    }
    curve.push_back(points[last]);
    return curve;
}

} // namespace Corvane

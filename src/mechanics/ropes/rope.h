#pragma once
// A chain of hinge-jointed links copied from a segment template when the rope is built, top
// first, each hinged to the one above. It stays kinematic until its owner makes it dynamic.
// A line renderer on the rope's object, when there is one, is drawn every frame as a smooth
// curve through the links: the rope's look.
#include <string>
#include <vector>

#include "mechanics/ropes/segment.h"
#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/math/vector3.h"
#include "platform/render/components/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class Rope : public platform::Component {
public:
    // Points of the drawn curve between two link ends.
    static constexpr int kCurveSteps = 4;

    // Authored.
    platform::AssetRef<platform::Prefab> PrefabSegment;
    int Lenght = 15;

    // Builds the chain (once); false, with an error naming the rope, when the template lacks a
    // part a link needs.
    bool Initialize();
    // Adds one link under the last one.
    void CreateSegments();
    void JointWithStartBody(platform::RigidBody* aBody);
    void JointWithEndBody(platform::RigidBody* aBody);
    // World position of the last link's Ass.
    platform::Vector3 GetEndPoint() const;
    Segment* GetEndSegment() const { return _lastSegment.Get(); }
    platform::RigidBody* GetEndBody() const;
    void HideLastSegment();
    // From the bottom link up: aStartMass, aStartMass + aAddMass, ...
    void BalansMass(float aStartMass, float aAddMass);
    void SetDynamic();
    int GetLenght() const { return Lenght; }

    const std::vector<platform::Handle<Segment>>& Segments() const { return _listSegments; }
    bool IsBuilt() const { return _built; }
    // The points the look is drawn through: the first link's Face, then every link's Ass.
    std::vector<platform::Vector3> JointPoints() const;

protected:
    void OnLateFrame() override;

private:
    void DrawLook();

    std::vector<platform::Handle<Segment>> _listSegments;
    platform::Vector3 _posSegment;
    platform::Handle<Segment> _lastSegment;
    platform::Handle<Segment> _firstSegment;
    platform::Handle<platform::LineRenderer> _look;
    bool _built = false;
};

// A Catmull-Rom curve through points, steps points per span (the ends included once).
std::vector<platform::Vector3> SmoothCurve(const std::vector<platform::Vector3>& points, int steps);

} // namespace Corvane

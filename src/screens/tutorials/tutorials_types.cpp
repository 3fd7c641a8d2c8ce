/*
 * Describes the two hint components to the type registry, so their authored fields are known by
 * name, and attaches a check to each that reports values the hint can't run with. The work sits in
 * the initialiser of a local static, so the first call does it and later calls skip it. A check
 * adds each issue under the path of its field and goes on, so one pass can report several.
 */
#include "screens/tutorials/tutorials_types.h"

#include "platform/data/data_files.h"
#include "platform/scene/data_error.h"
#include "platform/scene/type_registry.h"
#include "platform/tween/tween_types.h"
#include "screens/toolkit/toolkit_types.h"
#include "screens/tutorials/tutorial_drag_to_move.h"
#include "screens/tutorials/tutorial_tap_to_play.h"

namespace Corvane {

void RegisterScreenTutorialTypes() {
    static const bool registered = [] {
        // Comes before the hint types, which name UIElement as their base and, for the tap hint,
        // hold curves.
        RegisterToolkitTypes();
        platform::RegisterTweenTypes();
        auto& types = platform::TypeRegistry::Global();
        // The checks below spell some of these field names again for their issue paths, so a
        // renamed field has to change in both places.
        types.AddComponentType<TutorialTapToPlay, UIElement>("TutorialTapToPlay")
            .Field("handPivot", &TutorialTapToPlay::handPivot)
            .Field("rotationDuration", &TutorialTapToPlay::rotationDuration)
            .Field("fromRotation", &TutorialTapToPlay::fromRotation)
            .Field("toRotation", &TutorialTapToPlay::toRotation)
            .Field("rotationCurve", &TutorialTapToPlay::rotationCurve)
            .Field("pressOffset", &TutorialTapToPlay::pressOffset)
            .Field("handWave", &TutorialTapToPlay::handWave)
            .Field("fromScale", &TutorialTapToPlay::fromScale)
            .Field("toScale", &TutorialTapToPlay::toScale)
            .Field("waveDuration", &TutorialTapToPlay::waveDuration)
            .Field("waveCurve", &TutorialTapToPlay::waveCurve);
        types.AddComponentType<TutorialDragToMove, UIElement>("TutorialDragToMove")
            .Field("handPivot", &TutorialDragToMove::handPivot)
            .Field("maxVelocity", &TutorialDragToMove::maxVelocity)
            .Field("maxForce", &TutorialDragToMove::maxForce)
            .Field("maxSpeed", &TutorialDragToMove::maxSpeed)
            .Field("arriveDistance", &TutorialDragToMove::arriveDistance)
            .Field("mass", &TutorialDragToMove::mass)
            .Field("wayPoints", &TutorialDragToMove::wayPoints);
        platform::AddComponentValueCheck(typeid(TutorialDragToMove), [](const platform::Component& c, const std::string& path,
                                                                       platform::IssueList& issues) {
            const auto& hint = static_cast<const TutorialDragToMove&>(c);
            if (!hint.handPivot.Get()) issues.Add(platform::JsonPathKey(path, "handPivot"), "missing: the hint needs its hand");
            if (hint.wayPoints.empty()) issues.Add(platform::JsonPathKey(path, "wayPoints"), "expected at least one waypoint");
            // PointAt turns an empty entry into the zero vector, which would send the hand to its
            // parent's origin, so each gap is reported with its index.
            for (std::size_t i = 0; i < hint.wayPoints.size(); ++i)
                if (!hint.wayPoints[i].Get())
                    issues.Add(platform::JsonPathIndex(platform::JsonPathKey(path, "wayPoints"), i), "missing waypoint");
        });
        platform::AddComponentValueCheck(typeid(TutorialTapToPlay), [](const platform::Component& c, const std::string& path,
                                                                      platform::IssueList& issues) {
            const auto& hint = static_cast<const TutorialTapToPlay&>(c);
            // handWave isn't checked because Release skips the ripple without it.
            if (!hint.handPivot.Get()) issues.Add(platform::JsonPathKey(path, "handPivot"), "missing: the hint needs its hand");
            // Press and Release divide by this value. The negated test also catches NaN, which a
            // test for <= 0 would let through.
            if (!(hint.rotationDuration > 0.0f))
                issues.Add(platform::JsonPathKey(path, "rotationDuration"), "expected more than 0 seconds");
        });
        return true;
    }();
    (void)registered;
}

} // namespace Corvane

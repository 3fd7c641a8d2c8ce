/*
 * Walks the object trees under the given roots and returns one readable line for each bubble piece
 * that is set up wrongly. It only reads the objects, and an empty result means that none of these
 * checks found a problem.
 */
#include "mechanics/airballs/bubble_setup_check.h"

#include "mechanics/airballs/air_ball.h"
#include "mechanics/airballs/air_ball_controller.h"
#include "mechanics/bubbles/tube.h"
#include "mechanics/cups/cup.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

namespace {

// Climbs the parents and puts each name in front: Tube under Location0 under Level becomes
// "Level/Location0/Tube".
std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (const platform::SceneObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

} // namespace

std::vector<std::string> BubbleSetupProblems(const std::vector<const platform::SceneObject*>& roots) {
    std::vector<std::string> problems;
    bool hasAirBall = false;
    std::vector<const AirBallController*> controllers;
    for (const platform::SceneObject* root : roots) {
        for (const Tube* tube : root->FindAllInChildren<Tube>(true))
            for (const std::string& problem : Tube::SetupProblems(*tube))
                problems.push_back(PathOf(tube->Object()) + ": " + problem);
        for (const Cup* cup : root->FindAllInChildren<Cup>(true))
            if (!cup->Object().FindInChildren<Tube>(true))
                problems.push_back(PathOf(cup->Object()) + ": the cup has no tube inside, so bursting releases nothing");
        // One ball under any root is enough, and once it is found the other roots are not searched
        // for one.
        hasAirBall = hasAirBall || root->FindInChildren<AirBall>(true) != nullptr;
        for (const AirBallController* controller : root->FindAllInChildren<AirBallController>(true))
            controllers.push_back(controller);
    }
    // Judged after the loop, because a controller's ball may sit under a later root.
    if (!hasAirBall)
        for (const AirBallController* controller : controllers)
            problems.push_back(PathOf(controller->Object()) + ": the air-ball controller has no air ball to watch");
    return problems;
}

} // namespace Corvane

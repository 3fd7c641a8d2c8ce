#pragma once
// How a course ends: through the level's own win or fail controller, so that everything that
// watches the outcome sees it (analytics, the debriefing's next step, autoplay), with the
// leaderboard shown before the controller's screen.
#include <functional>

namespace Corvane::CourseOutcome {

// The leaderboard after aBoardDelay with the place change drawn from [aFrom, aTo]; the win or fail
// controller's screen follows when the player moves on from it.
void Finish(float aBoardDelay, int aFrom, int aTo);
void Fail(float aBoardDelay, int aFrom, int aTo);

} // namespace Corvane::CourseOutcome

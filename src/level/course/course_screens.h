#pragma once
// The screens a touch-stick course adds to the permanent ones. The stick and the health bars are
// not made at start: the first course level makes them (and every course shows them again).
// When a run ends, the stick is switched off, the HUD loses its restart button and progress bar,
// and the bars go.
namespace Corvane::CourseScreens {

// Makes the stick and the health bars when they do not exist yet, and shows both.
void Start();
void EndRun();

} // namespace Corvane::CourseScreens

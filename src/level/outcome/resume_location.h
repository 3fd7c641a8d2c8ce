#pragma once
// Where a restarted level begins, in the saved progress. A store that cannot be written is an
// error in the log, never a reason for the level not to end.
namespace Corvane::ResumeLocation {

// The displayed level number of the saved record (1 when it cannot be read).
int Save(int aIndLocation);

} // namespace Corvane::ResumeLocation

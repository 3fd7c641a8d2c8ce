/*
 * Changes one field of the saved progress by loading the whole record and writing it back, so the
 * other fields are kept.
 */
#include "level/outcome/resume_location.h"

#include <exception>
#include <string>

#include "shell/log/log.h"
#include "shell/save/save_box_loader.h"

namespace Corvane::ResumeLocation {

int Save(int aIndLocation) {
    // Declared outside the try so the return still has a record after a failure.
    SaveBox box;
    try {
        SaveBoxLoader::Load(box);
        box.indLocation = aIndLocation;
        SaveBoxLoader::Write(box);
    } catch (const std::exception& error) {
        A::Error("could not save the resume location " + std::to_string(aIndLocation) + ": " + error.what(),
                 "[SaveBox]");
    }
    return box.displayLevelIndex;
}

} // namespace Corvane::ResumeLocation

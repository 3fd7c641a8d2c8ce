#pragma once
// The player asked to leave (the pause popup's quit, after saving): the application ends the run
// at the end of the frame. Kept here, below the screens, so a screen can ask without knowing the
// application.
namespace Corvane {

class QuitRequest {
public:
    static void Request() { _requested = true; }
    static bool Requested() { return _requested; }
    static void Reset() { _requested = false; }

private:
    static inline bool _requested = false;
};

} // namespace Corvane

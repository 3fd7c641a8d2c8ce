#pragma once
// Short impact vibrations, as a phone's haptics plug-in offers them. The game asks; a backend
// does it. Desktop has no motor: its backend follows the Android rule and only writes a
// verbose line, so a phone backend can take its place without touching game code.
#include <functional>
#include <string_view>

namespace platform::haptics {

enum class Impact { Soft, Light };
// Which rule a device's drawing haptics follow (iOS: a soft impact every second segment;
// Android: a light one every fourth).
enum class Family { Android, Ios };

class Backend {
public:
    virtual ~Backend() = default;
    virtual void Play(Impact impact) = 0;
};

// The family of the device the game runs on; desktop counts as Android.
Family DeviceFamily();

// Forwards to the installed backend (the desktop one unless a test or a phone build installs
// another). Main thread only.
void Request(Impact impact);

// Null puts the desktop backend back. The caller keeps the backend alive while installed.
void SetBackend(Backend* backend);

// Where the desktop backend writes its verbose lines; nothing is written without one.
void SetVerboseLog(std::function<void(std::string_view)> log);

} // namespace platform::haptics

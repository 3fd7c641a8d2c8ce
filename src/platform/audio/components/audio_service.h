#pragma once
// The sound output of one world. The app installs the device it opened; every frame the service
// advances that device by the unscaled frame time (sounds go on while the game is paused) and
// puts the listener on the main camera.
//
// Without an installed device (tests, tools) the first sound source makes a silent one, so
// sources keep their timing and nothing is heard.
//
// The service's state lives in the world's stage list, so it goes away with the world.
namespace platform {

class AudioDevice;
class World;

class AudioService {
public:
    // Before any sound source of the world exists (std::logic_error otherwise). The device must
    // outlive the world's frames.
    static void Install(World& world, AudioDevice& device);
    // The installed device, or the world's own silent one, made now if needed.
    static AudioDevice& DeviceFor(World& world);
};

} // namespace platform

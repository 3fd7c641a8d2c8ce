#pragma once
// Frame rate smoothed over recent frames: each frame weighs 0.1 against the running value.
// The smoothed time starts at 0, so the first frames read far above the true rate.
#include <string>

namespace Kivhold::Utils {

class KivFpsCounter {
public:
    void Update(float aDeltaTime);

    float Fps() const { return _fps; }
    float Ms() const { return _msec; }
    // One decimal, invariant.
    std::string FpsStr() const;
    std::string MsStr() const;

private:
    float _deltaTime = 0.0f;
    float _msec = 0.0f;
    float _fps = 0.0f;
};

} // namespace Kivhold::Utils

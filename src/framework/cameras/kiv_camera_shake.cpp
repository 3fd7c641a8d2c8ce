/*
 * Shakes cameras by running one coroutine per camera and shake, stepped once a frame. The Shake
 * overloads gather settings and lead through StartShakes to ShakeRoutine, which updates its own
 * ShakeState, averages it with the other shakes on that camera and passes the result to Apply.
 * Maps keyed by camera hold the running count, the states and the last applied offset; the cancel
 * methods stop the coroutines and so tidy these maps themselves. _shaking and _cancelling are
 * shared by the whole component. Enabled components also sit in a static list, which ShakeAll and
 * CancelAllShakes walk.
 */
#include "framework/cameras/kiv_camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/math/matrix4x4.h"
#include "platform/math/random.h"
#include "platform/math/vector4.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Kivhold::Cameras {

using platform::CameraComponent;
using platform::Handle;
using platform::Quaternion;
using platform::Vector3;

namespace {

// One period of sine and cosine, in radians. The phase is elapsed seconds times speed, so at speed
// 62.8 a cycle lasts about 0.1 s.
constexpr double kFullCycle = 6.2831855;

// Holds the component enabled last, and keeps it after that one is disabled. Being a handle, it
// gives null once the component is destroyed.
Handle<KivCameraShake>& CurrentHandle() {
    static Handle<KivCameraShake> current;
    return current;
}

// Raw pointers in the order of enabling; OnEnabled adds them and OnDisabled takes them out.
std::vector<KivCameraShake*>& Components() {
    static std::vector<KivCameraShake*> components;
    return components;
}

// Null while no world exists; the helpers below then fall back to time 0, scale 1 and frame time
// 0.
platform::Time* Clock() {
    platform::World* world = platform::World::CurrentOrNull();
    return world ? &world->GetTime() : nullptr;
}
double GameTime() { return Clock() ? Clock()->GameTime() : 0.0; }
float TimeScale() { return Clock() ? Clock()->TimeScale() : 1.0f; }
float FrameTime() { return Clock() ? Clock()->DeltaTime() : 0.0f; }

// Components above 0.5 turn positive, the rest negative: 0.7 gives 1, while 0.2 and -0.9 give -1.
float Sign(float aSeedComponent) { return aSeedComponent > 0.5f ? 1.0f : -1.0f; }

// Each rotation is added with the sign that keeps it on the sum's side (the first is
// subtracted: its dot with the zero sum is not positive).
Quaternion AverageRotation(const std::vector<std::shared_ptr<ShakeState>>& aStates) {
    platform::Vector4 sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (const auto& state : aStates) {
        const Quaternion q = state->_shakeRotation;
        const platform::Vector4 v{q.x, q.y, q.z, q.w};
        const float dot = sum.x * v.x + sum.y * v.y + sum.z * v.z + sum.w * v.w;
        sum = dot > 0.0f ? sum + v : sum - v;
    }
    const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z + sum.w * sum.w);
    // Needs at least one state, as front() is read when the sum is nearly zero. A single rotation
    // q comes out as -q, which is the same orientation.
    if (length <= 0.0001f) return aStates.front()->_shakeRotation;
    return Quaternion{sum.x / length, sum.y / length, sum.z / length, sum.w / length};
}

} // namespace

KivCameraShake* KivCameraShake::Current() { return CurrentHandle().Get(); }

// Returns a copy, so a shake event that enables or disables a component does not disturb a loop
// over the result.
std::vector<KivCameraShake*> KivCameraShake::GetComponents() { return Components(); }

// An empty camera list is filled with this object's own camera, or else with the world's main one,
// and the find stays in the list. With neither, the component is still registered, but its shakes
// start nothing.
void KivCameraShake::OnEnabled() {
    CurrentHandle() = Handle<KivCameraShake>(this);
    if (cameras.empty()) {
        if (auto* own = Object().Get<CameraComponent>()) cameras.emplace_back(own);
    }
    if (cameras.empty()) {
        if (auto* main = GetWorld() ? CameraComponent::Main(*GetWorld()) : nullptr) cameras.emplace_back(main);
    }
    if (cameras.empty()) A::Editor::Warning("Can't find the Cameras!", this);
    Components().push_back(this);
}

void KivCameraShake::OnDisabled() {
    auto& components = Components();
    components.erase(std::remove(components.begin(), components.end(), this), components.end());
}

KivCameraShake::Settings KivCameraShake::CurrentSettings() const {
    return {shakeType, numShakes, shakeAmount, rotationAmount, distance, speed, decay, multiplyByTimeScale};
}

void KivCameraShake::Shake() { StartShakes(CurrentSettings()); }

// Works from the arguments alone; the component's own fields stay as they are.
void KivCameraShake::Shake(ShakeType aType, int aNumShakes, Vector3 aShakeAmount, Vector3 aRotationAmount,
                           float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale) {
    StartShakes({aType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay, aMultiplyByTimeScale});
}

// Copies the preset over the component's fields, so a later plain Shake() repeats it.
void KivCameraShake::Shake(const KivCameraShakePreset& aPreset) {
    shakeType = aPreset.shakeType;
    numShakes = aPreset.numShakes;
    shakeAmount = aPreset.shakeAmount;
    rotationAmount = aPreset.rotationAmount;
    distance = aPreset.distance;
    speed = aPreset.speed;
    decay = aPreset.decay;
    multiplyByTimeScale = !aPreset.ignoreTimeScale;
    Shake();
}

// The first preset with this name wins and empty entries are skipped. An unknown name only logs a
// warning.
void KivCameraShake::Shake(const std::string& aPresetName) {
    for (const auto& preset : presets) {
        if (preset && preset->Name() == aPresetName) {
            Shake(*preset);
            return;
        }
    }
    A::Warning("Can't find `" + aPresetName + "` preset!", this);
}

void KivCameraShake::StartShakes(const Settings& aSettings) {
    // One seed per call, shared by its cameras.
    const Vector3 seed = platform::Random::Shared().InsideUnitSphere();
    // A copy: a routine's first step runs here and may change the list through the events.
    const std::vector<Handle<CameraComponent>> targets = cameras;
    for (const auto& camera : targets)
        if (camera) StartRoutine(ShakeRoutine(camera, aSettings, seed));
}

// Takes its arguments by value because the coroutine outlives the call that started it.
platform::Routine KivCameraShake::ShakeRoutine(Handle<CameraComponent> aCamera, Settings aSettings, Vector3 aSeed) {
    if (_cancelling) co_await platform::NextFrame();
    const float m1 = Sign(aSeed.x);
    const float m2 = Sign(aSeed.y);
    const float m3 = Sign(aSeed.z);
    if (!_shaking) {
        _shaking = true;
        EventStartShaking.Raise(this);
    }
    // Taken once, so the clean-up after the loop still finds this camera's entries when the camera
    // itself is gone.
    const CameraKey key = KeyOf(aCamera);
    _shakeCount[key] += 1;
    EventPreShake.Raise(this);

    int remaining = aSettings.numShakes;
    float shakeDistance = aSettings.distance;
    float rotationStrength = 1.0f;
    double startTime = GameTime();
    // Read once: a time scale of 0.5 at the start halves the offsets for the whole shake, whatever
    // the scale becomes later.
    const float scale = aSettings.multiplyByTimeScale ? TimeScale() : 1.0f;

    CameraComponent* camera = aCamera.Get();
    auto state = std::make_shared<ShakeState>(aSettings.type, camera ? camera->GetTransform().Position() : Vector3{},
                                              camera ? camera->GetTransform().Rotation() : Quaternion::identity);
    _states[key].push_back(state);

    const bool shakesRotation = aSettings.rotationAmount.SqrMagnitude() > 0.00001f;
    // The authored distance, not the decayed one, decides this end.
    const bool tinyDistance = aSettings.shakeAmount.SqrMagnitude() > 0.00001f &&
                              std::fabs(aSettings.distance) > 0.00001f && aSettings.distance <= MIN_SHAKE_VALUE;
    while (true) {
        camera = aCamera.Get();
        if (!camera) break;  // a destroyed camera ends its shakes
        // Tested before the first offset, so a shake count of 0 moves nothing, yet still raises
        // the pre and post events. When the shake turns the camera, a faded rotation ends it even
        // if cycles remain.
        if (remaining <= 0 || (shakesRotation && rotationStrength <= MIN_ROTATION_VALUE) || tinyDistance) break;

        const double t = (GameTime() - startTime) * aSettings.speed;
        const float s = static_cast<float>(std::sin(t));
        const float c = static_cast<float>(std::cos(t));
        const Vector3& amount = aSettings.shakeAmount;
        // x and z follow the sine and y the cosine: at t = 0 only y is displaced, by its full
        // amount, and a quarter cycle later only x and z are. The rotation below swaps the two.
        state->_shakePosition =
            Vector3{s * m1 * amount.x, c * m2 * amount.y, s * m3 * amount.z} * shakeDistance * scale;
        const Vector3& turn = aSettings.rotationAmount;
        state->_shakeRotation = Quaternion::FromEuler(Vector3{c * m1 * turn.x, s * m2 * turn.y, c * m3 * turn.z} *
                                                      rotationStrength * scale);

        const auto& states = _states[key];
        Vector3 mean{};
        for (const auto& each : states) mean = mean + each->_shakePosition;
        // Averaging keeps overlapping shakes from adding up: x positions of 0.4 and 0.2 give an
        // offset of -0.3, not -0.6. Each routine on the camera repeats this, so the last one to
        // run in a frame sets the view.
        const Vector3 offsetPosition = -(mean / static_cast<float>(states.size()));
        const Quaternion offsetRotation = AverageRotation(states).Normalized();
        EventShakeOffset.Raise(offsetPosition, offsetRotation);
        // Looked up again because a listener of the event may have destroyed the camera.
        if (CameraComponent* still = aCamera.Get()) Apply(*still, state->_shakeType, offsetPosition, offsetRotation);

        // A finished cycle restarts the phase at 0 and uses up one shake. A decay of 0.2 takes a
        // distance of 0.1 to 0.08, then 0.064; a decay above 1 counts as 1, and a negative one
        // leaves the strength alone.
        if (t > kFullCycle) {
            startTime = GameTime();
            if (aSettings.decay >= 0.0f) {
                const float d = std::min(aSettings.decay, 1.0f);
                shakeDistance *= 1.0f - d;
                rotationStrength *= 1.0f - d;
            }
            --remaining;
        }
        co_await platform::NextFrame();
    }

    _shakeCount[key] -= 1;
    EventPostShake.Raise(this);
    // The last shake on the camera resets its view. An earlier one takes out just its own state,
    // so its final offset no longer weighs on the average of those still running.
    if (_shakeCount[key] <= 0) {
        _shakeCount[key] = 0;
        _shaking = false;
        ResetState(key, aCamera.Get());
        EventEndShaking.Raise(this);
    } else {
        auto& states = _states[key];
        states.erase(std::remove(states.begin(), states.end(), state), states.end());
    }
}

// The offset is recorded as well as shown, because TimedReset reads the record to learn what to
// fade and from where. LocalPosition replaces the local pose instead of adding to it, so its rest
// pose is zero.
void KivCameraShake::Apply(CameraComponent& aCamera, ShakeType aType, Vector3 aPosition, Quaternion aRotation) {
    _applied[aCamera.Id().Key()] = {aType, aPosition, aRotation};
    platform::Transform& transform = aCamera.GetTransform();
    if (aType == ShakeType::LocalPosition) {
        transform.SetLocalPosition(aPosition);
        transform.SetLocalRotation(aRotation);
        return;
    }
    // The offset lives in a camera space that looks along -Z; ours looks along +Z, so the
    // mirror is undone on the left. At rest this is the plain world-to-local view.
    const platform::Matrix4x4 mirror = platform::Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
    aCamera.SetViewMatrix(mirror * platform::Matrix4x4::TRS(aPosition, aRotation, {1.0f, 1.0f, -1.0f}) *
                          transform.WorldToLocalMatrix());
}

// The camera may be null; the bookkeeping is cleared all the same.
void KivCameraShake::ResetState(CameraKey aKey, CameraComponent* aCamera) {
    if (aCamera) aCamera->ResetViewMatrix();
    _states[aKey].clear();
    _applied.erase(aKey);
}

// Stops at once, without the post or end events, since the stopped routines never reach the code
// after their loop. During a timed cancel it does nothing and lets the fade finish.
void KivCameraShake::CancelShake() {
    if (!_shaking || _cancelling) return;
    _shaking = false;
    StopAllRoutines();
    for (const auto& camera : cameras) {
        const CameraKey key = KeyOf(camera);
        if (auto count = _shakeCount.find(key); count != _shakeCount.end()) count->second = 0;
        ResetState(key, camera.Get());
    }
}

// The fade's first step runs inside this call, so a time of 0 or less completes the whole reset
// before returning.
void KivCameraShake::CancelShake(float aTime) {
    if (!_shaking || _cancelling) return;
    StopAllRoutines();
    StartRoutine(TimedReset(aTime));
}

// Works in three steps: record each camera's present offset, blend it towards rest over aTime
// seconds, then set the exact rest state. It raises no shake events.
platform::Routine KivCameraShake::TimedReset(float aTime) {
    // Both flags stay true when no offset was applied, and the fade then leaves that camera alone.
    struct Capture {
        Handle<CameraComponent> camera;
        Vector3 matrixOffset;
        Quaternion matrixRotation = Quaternion::identity;
        Vector3 localPosition;
        Quaternion localRotation = Quaternion::identity;
        bool ignoreMatrix = true;    // no shake in its view matrix
        bool ignorePosition = true;  // no shake in its local pose
    };
    std::vector<Capture> captures;
    for (const auto& handle : cameras) {
        CameraComponent* camera = handle.Get();
        if (!camera) continue;
        const CameraKey key = KeyOf(handle);
        Capture capture;
        capture.camera = handle;
        if (auto applied = _applied.find(key); applied != _applied.end()) {
            const bool inMatrix = applied->second.type == ShakeType::CameraMatrix;
            capture.ignoreMatrix = !inMatrix;
            capture.ignorePosition = inMatrix;
            capture.matrixOffset = applied->second.position;
            capture.matrixRotation = applied->second.rotation;
        }
        // Read while the last offset is still in place, as this pose is where a LocalPosition fade
        // starts.
        capture.localPosition = camera->GetTransform().LocalPosition();
        capture.localRotation = camera->GetTransform().LocalRotation();
        captures.push_back(capture);
        // The stopped routines never end themselves: their shakes are dropped here.
        _shakeCount[key] = 0;
        _states[key].clear();
    }
    // Until the fade ends, this turns away further cancel calls and makes a new shake wait a frame
    // before its first step. _shaking stays true as well.
    _cancelling = true;

    float elapsed = 0.0f;
    while (elapsed < aTime) {
        // The loop condition keeps aTime above 0 here, so the division is defined. With aTime 0.5
        // and 0.1 s elapsed, f is 0.2 and 80% of the offset remains.
        const float f = std::clamp(elapsed / aTime, 0.0f, 1.0f);
        for (const Capture& capture : captures) {
            CameraComponent* camera = capture.camera.Get();
            if (!camera) continue;
            if (!capture.ignoreMatrix)
                Apply(*camera, ShakeType::CameraMatrix, platform::Lerp(capture.matrixOffset, Vector3{}, f),
                      platform::Slerp(capture.matrixRotation, Quaternion::identity, f));
            if (!capture.ignorePosition)
                Apply(*camera, ShakeType::LocalPosition, platform::Lerp(capture.localPosition, Vector3{}, f),
                      platform::Slerp(capture.localRotation, Quaternion::identity, f));
        }
        elapsed += FrameTime();
        co_await platform::NextFrame();
    }
    // The loop stops before f reaches 1, so the remaining offset is removed here. Cameras
    // destroyed during the fade are skipped.
    for (const Capture& capture : captures) {
        CameraComponent* camera = capture.camera.Get();
        if (!camera) continue;
        if (!capture.ignoreMatrix) camera->ResetViewMatrix();
        if (!capture.ignorePosition) {
            camera->GetTransform().SetLocalPosition(Vector3{});
            camera->GetTransform().SetLocalRotation(Quaternion::identity);
        }
        _applied.erase(KeyOf(capture.camera));
    }
    _shaking = false;
    _cancelling = false;
}

void KivCameraShake::ShakeAll() {
    for (KivCameraShake* shake : GetComponents()) shake->Shake();
}

void KivCameraShake::ShakeAll(const ShakeCallback& aCallback) {
    for (KivCameraShake* shake : GetComponents()) {
        // Added before the shake starts: with a shake count of 0 the end event is raised inside
        // Shake() itself, and a callback added afterwards would miss it.
        shake->EventEndShaking.Add(aCallback);
        shake->Shake();
    }
}

void KivCameraShake::ShakeAll(ShakeType aType, int aNumShakes, Vector3 aShakeAmount, Vector3 aRotationAmount,
                              float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale) {
    // Every enabled component gets the same settings but draws its own random seed, so their
    // directions can differ.
    for (KivCameraShake* shake : GetComponents())
        shake->Shake(aType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay, aMultiplyByTimeScale);
}

void KivCameraShake::ShakeAll(ShakeType aType, int aNumShakes, Vector3 aShakeAmount, Vector3 aRotationAmount,
                              float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale,
                              const ShakeCallback& aCallback) {
    for (KivCameraShake* shake : GetComponents()) {
        // As above, the callback has to be in place before a shake that may end within the call.
        shake->EventEndShaking.Add(aCallback);
        shake->Shake(aType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay, aMultiplyByTimeScale);
    }
}

void KivCameraShake::CancelAllShakes() {
    for (KivCameraShake* shake : GetComponents()) shake->CancelShake();
}

// Each component fades in a routine of its own; those not shaking, or already fading, ignore the
// call.
void KivCameraShake::CancelAllShakes(float aTime) {
    for (KivCameraShake* shake : GetComponents()) shake->CancelShake(aTime);
}

} // namespace Kivhold::Cameras

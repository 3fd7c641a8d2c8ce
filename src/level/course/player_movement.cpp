/*
 * Turns the stick's direction into a velocity for the player's body each frame and passes health
 * and progress on to the screens. The first frame brings up the course screens, measures the
 * starting distance and requests a health bar; later frames work from that distance and bar index.
 * The bar is given back when the component is destroyed.
 */
#include "level/course/player_movement.h"

#include <algorithm>
#include <cmath>

#include "framework/core/kiv_engine.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"
#include "screens/health_bar/health_bar_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/touch_stick/touch_stick_controller.h"
#include "screens/flying_labels/ui_conversion.h"
#include "shell/game/menu.h"
#include "level/course/course_screens.h"

namespace Corvane {

namespace {

template <class T>
std::shared_ptr<T> Screen() {
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}

} // namespace

void PlayerMovement::OnCreated() { _body = Object().Get<platform::RigidBody>(); }

void PlayerMovement::OnFirstFrame() {
    // Comes first because it makes the health bar controller when there is none yet, and the bar
    // request below needs it.
    CourseScreens::Start();
    if (platform::Transform* finish = target.Get())
        _totalDist = (finish->Position() - GetTransform().Position()).Magnitude();
    if (auto bars = Screen<HealthBarController>()) {
        _healthBarIndex = bars->RequestBar(HealthBarKind::Player);
        if (HealthBarView* view = bars->View())
            if (HealthBarItem* bar = view->Bar(_healthBarIndex)) bar->Value(Health / 100.0f);
    }
}

// Compares straight-line distances, not the path walked: 20 at the start and 5 left give 1 - 5 /
// 20 = 0.75. Being further away than at the start clamps to 0, and the early return avoids
// dividing by a zero starting distance.
float PlayerMovement::Progress() const {
    const platform::Transform* finish = target.Get();
    if (!finish || _totalDist <= 0.0f) return 0.0f;
    const float left = (finish->Position() - GetTransform().Position()).Magnitude();
    return std::clamp(1.0f - left / _totalDist, 0.0f, 1.0f);
}

void PlayerMovement::OnFrame() {
    if (auto bars = Screen<HealthBarController>())
        bars->UpdateBarWorld(_healthBarIndex, Health / 100.0f, GetTransform().Position() + healthBarOffset);
    platform::Vector2 direction;
    if (auto stick = Screen<TouchStickController>()) direction = stick->Direction();
    // Only the camera's heading turns the stick: its tilt must not slow the body down.
    float yaw = 0.0f;
    if (platform::CameraComponent* camera = GetWorld() ? VisibleMainCamera(*GetWorld()) : nullptr)
        yaw = camera->GetTransform().EulerAngles().y * 3.14159265358979f / 180.0f;
    // Turns the stick by the camera's heading into world x and z. At a yaw of 90 degrees the
    // stick's (0, 1) becomes x = 1, z = 0; without a camera the yaw stays 0 and the direction
    // passes unchanged.
    const float x = direction.x * std::cos(yaw) + direction.y * std::sin(yaw);
    const float z = -direction.x * std::sin(yaw) + direction.y * std::cos(yaw);
    if (_body) _body->SetVelocity({x * movementSpeed, 0.0f, z * movementSpeed});
    if (auto ingame = Screen<InGameController>()) ingame->SetLevelProgress(Progress());
}

void PlayerMovement::OnDestroyed() {
    // Released too, so the next course's body gets this bar back instead of a second one.
    if (auto bars = Screen<HealthBarController>()) {
        bars->ReleaseBar(_healthBarIndex);
        bars->Hide();
    }
}

} // namespace Corvane

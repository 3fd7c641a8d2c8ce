#include "level/course/stick_hint.h"

#include <cmath>

#include "framework/core/kiv_engine.h"
#include "level/outcome/level_outcome.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "screens/touch_stick/touch_stick_controller.h"
#include "shell/game/menu.h"

namespace Corvane {

void StickHint::OnFirstFrame() {
    _showing = true;
    if (platform::SceneObject* shown = content.Get()) shown->SetActive(true);
    if (platform::SceneObject* moving = hand.Get()) _handStartY = moving->GetTransform().LocalPosition().y;
}

void StickHint::OnFrame() {
    if (!_showing) return;
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    auto stick = menu ? menu->GetController<TouchStickController>() : nullptr;
    if ((stick && stick->IsTouched()) || LevelOutcome::IsOver()) {
        _showing = false;
        if (platform::SceneObject* shown = content.Get()) shown->SetActive(false);
        return;
    }
    if (platform::World* world = GetWorld()) _time += world->GetTime().DeltaTime();
    // Up over a second, a short rest, and again.
    const float phase = std::fmod(_time, 1.4f);
    const float t = phase < 1.0f ? 1.0f - (1.0f - phase) * (1.0f - phase) : 1.0f;
    if (platform::SceneObject* moving = hand.Get()) {
        platform::Vector3 p = moving->GetTransform().LocalPosition();
        p.y = _handStartY + handTravel * t;
        moving->GetTransform().SetLocalPosition(p);
    }
}

} // namespace Corvane

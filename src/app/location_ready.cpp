#include "app/location_ready.h"

#include "framework/core/kiv_engine.h"
#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "level/shooting/catapult.h"
#include "level/shooting/shoot_controller.h"
#include "mechanics/bubbles/tube_controller.h"
#include "mechanics/drawing/draw_controller.h"
#include "mechanics/paths/draw_way_controller.h"
#include "platform/scene/world.h"
#include "screens/touch_stick/touch_stick_controller.h"
#include "shell/game/menu.h"
#include "level/course/player_movement.h"

namespace app {

namespace {

// A catapult location is ready once the catapult swings its core.
bool CatapultSwings() {
    auto* shoot = Corvane::ManagerControllers::GetController<Corvane::ShootController>();
    const Corvane::Catapult* catapult = shoot ? shoot->GetCatapult() : nullptr;
    return catapult && catapult->CatapultMode == Corvane::Catapult::СatapultMode::swing;
}

// A drawing location is ready once its board takes strokes.
bool BoardTakesStrokes() {
    const auto* draw = Corvane::ManagerControllers::GetController<Corvane::DrawController>();
    return draw && draw->IsActive && draw->AllowDraw();
}

// A path location is ready once a path can be drawn from the ragdoll's axis.
bool PathTakesStrokes() {
    const auto* path = Corvane::ManagerControllers::GetController<Corvane::DrawWayController>();
    return path && path->IsActive && path->AllowDraw();
}

// A bubble level (tubes, no catapult) is ready as soon as the camera stands at the location.
bool TubesPour() {
    return !Corvane::ManagerControllers::GetController<Corvane::ShootController>() &&
           Corvane::ManagerControllers::GetController<Corvane::TubeController>() != nullptr;
}

// A course plays once its player body is there and the stick takes presses.
bool StickSteers() {
    platform::World* world = platform::World::CurrentOrNull();
    if (!world || !world->FindFirst<Corvane::PlayerMovement>()) return false;
    auto menu = Kivhold::Core::KivEngine::Get<Corvane::Menu>();
    auto stick = menu ? menu->GetController<Corvane::TouchStickController>() : nullptr;
    const Corvane::TouchStickView* view = stick ? stick->View() : nullptr;
    return view && view->IsVisible() && view->IsEnabled();
}

} // namespace

std::optional<int> LocationReady::Poll() {
    auto* locations = Corvane::ManagerControllers::GetController<Corvane::LocationsController>();
    if (!locations || locations->IsLocationChanging() || locations->CurIndLocation == location_) return std::nullopt;
    if (!CatapultSwings() && !BoardTakesStrokes() && !PathTakesStrokes() && !TubesPour() && !StickSteers()) return std::nullopt;
    location_ = locations->CurIndLocation;
    return location_;
}

} // namespace app

#include "app/location_ready.h"

#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "level/shooting/catapult.h"
#include "level/shooting/shoot_controller.h"
#include "mechanics/bubbles/tube_controller.h"

namespace app {

namespace {

// A catapult level plays once the catapult swings the location's core; a bubble level (tubes,
// no catapult) as soon as the camera stands at the location.
bool PlayReady() {
    auto* shoot = Corvane::ManagerControllers::GetController<Corvane::ShootController>();
    if (const Corvane::Catapult* catapult = shoot ? shoot->GetCatapult() : nullptr)
        return catapult->CatapultMode == Corvane::Catapult::СatapultMode::swing;
    return !shoot && Corvane::ManagerControllers::GetController<Corvane::TubeController>() != nullptr;
}

} // namespace

std::optional<int> LocationReady::Poll() {
    auto* locations = Corvane::ManagerControllers::GetController<Corvane::LocationsController>();
    if (!locations || locations->IsLocationChanging() || locations->CurIndLocation == location_ || !PlayReady())
        return std::nullopt;
    location_ = locations->CurIndLocation;
    return location_;
}

} // namespace app

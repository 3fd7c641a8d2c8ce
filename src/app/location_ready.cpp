#include "app/location_ready.h"

#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "level/shooting/catapult.h"
#include "level/shooting/shoot_controller.h"

namespace app {

std::optional<int> LocationReady::Poll() {
    auto* locations = Corvane::ManagerControllers::GetController<Corvane::LocationsController>();
    auto* shoot = Corvane::ManagerControllers::GetController<Corvane::ShootController>();
    const Corvane::Catapult* catapult = shoot ? shoot->GetCatapult() : nullptr;
    if (!locations || !catapult || locations->IsLocationChanging() ||
        catapult->CatapultMode != Corvane::Catapult::СatapultMode::swing || locations->CurIndLocation == location_)
        return std::nullopt;
    location_ = locations->CurIndLocation;
    return location_;
}

} // namespace app

#include "screens/health_bar/health_bar_controller.h"

#include "screens/flying_coins/flying_coins_controller.h"

namespace Corvane {

platform::Vector3 HealthBarController::ConvertToUICoordinates(platform::Vector3 aWorldPosition) {
    return FlyingCoinsController::ConvertToUICoordinates(aWorldPosition);
}

} // namespace Corvane

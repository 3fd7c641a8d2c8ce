/*
 * Converts a world position to UI coordinates for the bars through the shared WorldToUi function.
 */
#include "screens/health_bar/health_bar_controller.h"

#include "screens/flying_labels/ui_conversion.h"

namespace Corvane {

platform::Vector3 HealthBarController::ConvertToUICoordinates(platform::Vector3 aWorldPosition) {
    return WorldToUi(aWorldPosition);
}

} // namespace Corvane

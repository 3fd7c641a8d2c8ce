#pragma once
// Health bars over characters, requested by kind and fed world or screen positions. Not made at
// start: a course level makes it when it starts (see CourseScreens).
#include "framework/core/kiv_systems.h"
#include "platform/math/vector3.h"
#include "screens/health_bar/health_bar_view.h"
#include "shell/game/screen_controller.h"

namespace Corvane {

class HealthBarController : public ScreenController<HealthBarController, HealthBarView> {
public:
    void Show() override {
        if (HealthBarView* view = View()) view->Show();
    }
    void Hide() override {
        if (HealthBarView* view = View()) view->Hide();
    }
    int RequestBar(HealthBarKind aKind) { return View() ? View()->RequestBar(aKind) : -1; }
    void ReleaseBar(int aIndex) {
        if (HealthBarView* view = View()) view->ReleaseBar(aIndex);
    }
    void SetPosition(int aBarIndex, platform::Vector3 aPosition) {
        if (HealthBarView* view = View()) view->SetPosition(aBarIndex, aPosition);
    }
    void SetPositionWorld(int aBarIndex, platform::Vector3 aWorldPosition) {
        SetPosition(aBarIndex, ConvertToUICoordinates(aWorldPosition));
    }
    void UpdateBar(int aBarIndex, float aValue, platform::Vector3 aPosition) {
        if (HealthBarView* view = View()) view->UpdateBar(aBarIndex, aValue, aPosition);
    }
    void UpdateBarWorld(int aBarIndex, float aValue, platform::Vector3 aWorldPosition) {
        UpdateBar(aBarIndex, aValue, ConvertToUICoordinates(aWorldPosition));
    }
    static platform::Vector3 ConvertToUICoordinates(platform::Vector3 aWorldPosition);
};

} // namespace Corvane

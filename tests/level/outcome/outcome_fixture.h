#pragma once
// The game started over two small target levels with the outcome controllers, run until the
// first level is in and the cover has lifted. Each level: a camera rig with hidden confetti, a
// touch panel, two locations of one target each and the location manager.
#include <memory>
#include <string>
#include <vector>

#include "../../screens/toolkit/level_loop_fixture.h"
#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "level/locations/target_marker.h"
#include "level/outcome/level_fail_controller.h"
#include "level/outcome/level_start_controller.h"
#include "level/outcome/level_win_controller.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace outcome_test {

inline std::string TargetLevelFile() {
    return R"({"format": 1, "objects": [{"id": 1, "name": "Level", "components": [{"type": "ManagerControllers"},
        {"type": "LevelStartController"}, {"type": "LevelWinController"}, {"type": "LevelFailController"},
        {"type": "LevelEffectController"}],
      "children": [
        {"id": 2, "name": "Stage", "components": [{"type": "KivEntity"}]},
        {"id": 3, "name": "Rig", "position": [0, 0, -10], "components": [{"type": "LevelCamera", "Confeti": {"object": 4}}],
          "children": [{"id": 4, "name": "Confetti", "active": false}]},
        {"id": 5, "name": "Touch", "components": [{"type": "TouchDetector"}]},
        {"id": 6, "name": "Locations", "children": [
          {"id": 10, "name": "Location0", "components": [{"type": "Location"}], "children": [
            {"id": 11, "name": "CameraPosition", "position": [0, 1, -10], "components": [{"type": "CameraPosition"}]},
            {"id": 12, "name": "Target", "components": [{"type": "TargetMarker"}]}]},
          {"id": 20, "name": "Location1", "position": [20, 0, 0], "components": [{"type": "Location"}], "children": [
            {"id": 21, "name": "CameraPosition", "position": [20, 1, -10], "components": [{"type": "CameraPosition"}]},
            {"id": 22, "name": "Target", "components": [{"type": "TargetMarker"}]}]},
          {"id": 30, "name": "Managers", "children": [
            {"id": 31, "name": "Manager", "components": [{"type": "LocationsController"}]}]}]}]}]})";
}

class OutcomeGame : public screens_test::LevelLoopGame {
protected:
    OutcomeGame() : LevelLoopGame(TargetLevelFile()) {}

    template <class T>
    T& Level() {
        T* found = Corvane::ManagerControllers::GetController<T>();
        if (!found) throw std::logic_error("not in the level");
        return *found;
    }
    Corvane::LocationsController& Locations() { return Level<Corvane::LocationsController>(); }
    bool Won() { return Level<Corvane::LevelWinController>().IsActive; }
    bool Failed() { return Level<Corvane::LevelFailController>().IsActive; }

    // The targets of the location the camera stands at (or moves to) are taken.
    void TakeCurrentTargets() {
        for (auto& marker : Locations().CurLocation()->Targets())
            if (auto* target = marker.Get()) Corvane::TargetMarker::EventGeted.Raise(&target->GetTransform());
    }
    // Waits until the camera has reached the location with that index.
    bool ArriveAt(int aIndex) {
        return RunUntil([&] { return Locations().CurIndLocation == aIndex && !Locations().IsLocationChanging(); });
    }
    // One frame with the key pressed.
    void PressKey(platform::Key aKey) {
        const platform::InputEvent down = platform::InputEvent::KeyEvent(platform::InputEventType::KeyDown, aKey);
        input.BeginFrame(std::span(&down, 1));
        world.RunFrame();
        const platform::InputEvent up = platform::InputEvent::KeyEvent(platform::InputEventType::KeyUp, aKey);
        input.BeginFrame(std::span(&up, 1));
    }

    platform::Input input;
};

} // namespace outcome_test

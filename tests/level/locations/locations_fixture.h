#pragma once
// A small level in code: a root with the registry, the camera rig, and a holder whose children
// are the locations, with the location manager two levels below the holder. The saved progress
// lives in a temporary data folder. The level's win and fail controllers sit on the root.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/level_scene_fixture.h"
#include "level/locations/camera_position.h"
#include "level/locations/location.h"
#include "level/locations/target_marker.h"
#include "level/outcome/level_fail_controller.h"
#include "level/outcome/level_win_controller.h"
#include "level/outcome/outcome_types.h"
#include "platform/storage/storage.h"
#include "shell/save/save_box_loader.h"

namespace level_test {

class LocationsLevel : public LevelScene {
protected:
    LocationsLevel() {
        RegisterOutcomeTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-locations-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        platform::storage::Open(platform::DataFolder(folder_));
        root = &Make("Level");
        rig = &Make("Rig", root, {0, 0, -10});
        camera = &rig->Add<LevelCamera>();
        win = &root->Add<LevelWinController>();
        fail = &root->Add<LevelFailController>();
        holder = &Make("Locations", root);
    }
    ~LocationsLevel() override {
        platform::storage::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A location at x with its camera standpoint and `targets` markers.
    Location& AddLocation(float x, int targets, bool hideOnInit = true) {
        platform::SceneObject& object = Make("Location" + std::to_string(locations.size()), holder, {x, 0, 0});
        Location& location = object.Add<Location>();
        location.HideOnInit = hideOnInit;
        Make("CameraPosition", &object, {x, 1, -10}).Add<CameraPosition>();
        std::vector<platform::Handle<platform::SceneObject>> marked;
        for (int i = 0; i < targets; ++i) {
            platform::SceneObject& target = Make("Target" + std::to_string(i), &object, {x + i, 0, 0});
            target.Add<TargetMarker>();
            marked.emplace_back(&target);
        }
        locations.push_back(&location);
        this->targets.push_back(marked);
        return location;
    }

    // The manager's object under a child of the holder, then the registry over everything.
    template <class Manager>
    Manager& AddManager() {
        platform::SceneObject& managers = Make("Managers", holder);
        Manager& manager = Make("Manager", &managers).template Add<Manager>();
        root->Add<ManagerControllers>();
        return manager;
    }

    void SaveLocation(int index) {
        Corvane::SaveBox box = Corvane::SaveBoxLoader::Load();
        box.indLocation = index;
        Corvane::SaveBoxLoader::Write(box);
    }

    // What every kind of target does when it is taken.
    static void Take(const platform::Handle<platform::SceneObject>& target) {
        TargetMarker::EventGeted.Raise(&target->GetTransform());
    }

    platform::Vector3 RigAt() const { return rig->GetTransform().Position(); }

    platform::SceneObject* root = nullptr;
    platform::SceneObject* rig = nullptr;
    LevelCamera* camera = nullptr;
    LevelWinController* win = nullptr;
    LevelFailController* fail = nullptr;
    platform::SceneObject* holder = nullptr;
    std::vector<Location*> locations;
    std::vector<std::vector<platform::Handle<platform::SceneObject>>> targets;

private:
    std::filesystem::path folder_;
};

} // namespace level_test

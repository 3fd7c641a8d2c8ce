/*
 * Sets up a complete drawing level for each test and lets the test draw on it in board
 * coordinates. The constructor wires the objects together, runs one frame, then activates the
 * cursor and the locations. After that, Stroke goes through Down, MoveTo and Up, which all end in
 * Frame: it projects board points to pixels through the camera, feeds them to the input and runs
 * one world frame. The points drawn are read back from the draw controller's DrawPointsList.
 * Storage is opened before the scene is built and closed before its folder is removed.
 */
#pragma once
// A headless drawing level: a main camera 16 m in front of a board at z = 0 (layer 8), the
// shipped ink templates, a draw controller and a draw parent controller in a registry, a
// location manager with one location, saved progress in a temporary folder, and pointer
// frames scripted in board coordinates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "level/active/manager_controllers.h"
#include "level/level_scene_fixture.h"
#include "level/locations/location.h"
#include "level/locations/location_controller.h"
#include "level/shooting/cursor_controller.h"
#include "level/shooting/move_controller.h"
#include "mechanics/drawing/draw_controller.h"
#include "mechanics/drawing/draw_parent_controller.h"
#include "mechanics/drawing/draw_plane.h"
#include "mechanics/drawing/draw_point.h"
#include "mechanics/drawing/drawing_types.h"
#include "platform/data/resources.h"
#include "platform/input/input.h"
#include "platform/physics/components/colliders.h"
#include "platform/storage/storage.h"
#include "game/game_types.h"
#include "shell/save/save_box_loader.h"
#include "support/shipped_assets.h"

namespace drawing_test {

using platform::Vector3;

// The board sits on the first layer, which is also the whole of the draw area mask; the second
// fills the non-draw mask. Both masks are built from these constants, so a renumbering stays
// consistent.
constexpr int kBoardLayer = 8;
constexpr int kNonDrawLayer = 9;

class DrawingLevel : public level_test::LevelScene {
protected:
    DrawingLevel() {
        Corvane::RegisterGameTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-drawing-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, so it needs a
        // writable string that ends in them. Tests running side by side therefore get separate
        // folders.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        // Opened on an empty folder before any scene object is made, so no progress saved by an
        // earlier test can be picked up.
        platform::storage::Open(platform::DataFolder(folder_));

        camera = MainCamera({0, 0, -16}).Get<platform::CameraComponent>();
        root = &Make("Level");
        holder = &Make("Locations", root);
        location = &Make("Location0", holder).Add<Corvane::Location>();
        location->HideOnInit = false;
        platform::SceneObject& managers = Make("Managers", holder);
        locations = &Make("LocationController", &managers).Add<Corvane::LocationController>();

        board = &Make("Board", root);
        board->SetLayer(kBoardLayer);
        auto& boardCollider = board->Add<platform::BoxCollider>();
        boardCollider.isTrigger = true;
        // With the board at the origin this covers -20 to 20 in x and y, and its front face lies
        // 0.01 before z = 0. As a trigger it does not stop bodies that cross the board.
        boardCollider.SetSize({40, 40, 0.02f});
        board->Add<Corvane::DrawPlane>();

        draw = &Make("DrawController", root).Add<Corvane::DrawController>();
        draw->layerMaskDrawArea = platform::LayerMask::Of({kBoardLayer});
        draw->layerMaskNonDraw = platform::LayerMask::Of({kNonDrawLayer});
        draw->DrawingBoard = &board->GetTransform();
        draw->DrawPointBoxPrefab = Template("prefabs/drawing/InkSegment");
        draw->DrawPointCirclePrefab = Template("prefabs/drawing/InkStart");
        parents = &Make("DrawParentController", root).Add<Corvane::DrawParentController>();
        move = &Make("MoveController", root).Add<Corvane::MoveController>();
        cursorObject = &Make("Cursor", root);
        cursor = &cursorObject->Add<Corvane::CursorController>();
        cursor->Marker = &Make("Marker", cursorObject);
        root->Add<Corvane::ManagerControllers>();
        Frames(1);  // first-frame hooks: the controllers activate themselves
        cursor->Activate();
        locations->Activate();
    }
    ~DrawingLevel() override {
        // Close before deleting, so the storage is not left open on a folder that is gone. The
        // error_code overload reports a failed removal through its argument, where the other one
        // would throw out of a destructor.
        platform::storage::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    platform::AssetRef<platform::Prefab> Template(const std::string& path) {
        return {resources.Load<platform::Prefab>(path), path};
    }

    // The pixel over a board point.
    platform::Vector2 Pixel(Vector3 boardPoint) const {
        // The third screen component is dropped, as pointer events take just a pixel position.
        const Vector3 screen = camera->WorldToScreenPoint(boardPoint);
        return {screen.x, screen.y};
    }

    // One frame with these pointer events, in board coordinates.
    void Frame(std::vector<std::pair<platform::InputEventType, Vector3>> pointer = {}) {
        // The events keep their order within the frame, and an empty list still runs a frame.
        // Dispatch comes before RunFrame so that the components update with this frame's pointer,
        // not the last one's.
        std::vector<platform::InputEvent> events;
        for (const auto& [type, at] : pointer) events.push_back(platform::InputEvent::Pointer(type, Pixel(at)));
        input.BeginFrame(events);
        input.DispatchPointerEvents();
        world.RunFrame();
    }
    void Down(Vector3 at) { Frame({{platform::InputEventType::PointerDown, at}}); }
    void MoveTo(Vector3 at) { Frame({{platform::InputEventType::PointerMove, at}}); }
    void Up(Vector3 at) { Frame({{platform::InputEventType::PointerUp, at}}); }
    // A stroke along x at height y, one step a frame.
    void Stroke(float fromX, float toX, float y) {
        // Goes from left to right: with toX below fromX the loop sends no moves. The 1e-4 absorbs
        // rounding that builds up in x, which could otherwise lose the last step. With a step of
        // 0.5, a stroke from -1 to 3 sends moves at -0.5, 0 and so on up to 3, eight frames
        // between the press and the release.
        Down({fromX, y, 0});
        const float step = draw->SegmentStep();
        for (float x = fromX + step; x <= toX + 1e-4f; x += step) MoveTo({x, y, 0});
        Up({toX, y, 0});
    }

    // Counts the points that still exist and are switched on; list entries may be empty handles or
    // belong to inactive objects.
    std::size_t ActivePoints() const {
        std::size_t count = 0;
        for (const auto& point : draw->DrawPointsList)
            if (point.Get() && point.Get()->Object().ActiveSelf()) ++count;
        return count;
    }

    std::filesystem::path folder_;
    platform::Resources resources{test_support::ShippedAssets()};
    platform::Input input;
    // The raw pointers from here on are borrowed from the scene. They are valid while their
    // objects live, so a test that destroys one must not use its pointer afterwards.
    platform::CameraComponent* camera = nullptr;
    platform::SceneObject* root = nullptr;
    platform::SceneObject* holder = nullptr;
    platform::SceneObject* board = nullptr;
    platform::SceneObject* cursorObject = nullptr;
    Corvane::Location* location = nullptr;
    Corvane::LocationController* locations = nullptr;
    Corvane::DrawController* draw = nullptr;
    Corvane::DrawParentController* parents = nullptr;
    Corvane::MoveController* move = nullptr;
    Corvane::CursorController* cursor = nullptr;
};

} // namespace drawing_test

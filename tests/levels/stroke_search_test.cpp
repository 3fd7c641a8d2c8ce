// The finder's strokes: the finger's pace along the polyline, a written solution read back as
// the polylines it was written from, and a path level's strokes pressed on the ragdoll's hook.
#include <array>
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/storage/temp_folder.h"
#include "path_hooks.h"
#include "stroke_search.h"
#include "trial_runner.h"

namespace {

TEST(StrokeSearch, TheFingerMovesAtMostAStepAFrameAndLiftsAfterTheLastPoint) {
    const finder::Stroke stroke{40, {{-1.0f, 2.0f}, {1.0f, 2.0f}, {1.0f, -1.0f}}};
    const std::vector<finder::PointerFrame> frames = finder::StrokeFrames(stroke);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.front().type, platform::InputEventType::PointerDown);
    EXPECT_EQ(frames.front().frame, 40);
    EXPECT_EQ(frames.back().type, platform::InputEventType::PointerUp);
    // The step is a board length, so it is measured as the distance between two mapped points;
    // subtracting the mapped origin cancels the screen offset and leaves only the scale.
    const float stepPixels = finder::BoardToPixel({finder::kFingerStep, 0}).x - finder::BoardToPixel({0, 0}).x;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // Frames must follow each other without a gap. A skipped frame would let the finger keep
        // within the step per event and still move slower than its pace.
        EXPECT_EQ(frames[i].frame, frames[i - 1].frame + 1);
        const float moved = std::hypot(frames[i].pixel.x - frames[i - 1].pixel.x, frames[i].pixel.y - frames[i - 1].pixel.y);
        EXPECT_LE(moved, stepPixels + 1e-3f) << "frame " << frames[i].frame;
    }
    // The board's centre is the screen's; up on the board is up on the pointer.
    EXPECT_FLOAT_EQ(finder::BoardToPixel({0, 0}).x, 207.0f);
    // Pointer y grows upwards here; a flipped axis would mirror each stroke while the centre check
    // on x still passed.
    EXPECT_GT(finder::BoardToPixel({0, 1}).y, finder::BoardToPixel({0, 0}).y);
}

// Covers both shapes a stroke can take, a tap and a polyline with a corner. Counts are asserted
// before the loops because both lists are read with the same index, and coordinates are compared
// within 0.01 because they need not survive the file bit for bit.
TEST(StrokeSearch, AWrittenSolutionReadsBackAsItsPolylinesAndTaps) {
    storage_test::TempFolder folder;
    const std::vector<finder::Stroke> written{finder::TapStroke(90), {30, {{-3.0f, 4.0f}, {0.5f, -1.0f}, {3.0f, -1.0f}}}};
    const auto file = folder.Path() / "Level.solution.json";
    finder::WriteSolution(file, written);
    const std::vector<finder::Stroke> read = finder::ReadStrokes(file.string());
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t s = 0; s < read.size(); ++s) {
        EXPECT_EQ(read[s].press, written[s].press);
        ASSERT_EQ(read[s].points.size(), written[s].points.size()) << "stroke " << s;
        for (std::size_t p = 0; p < read[s].points.size(); ++p) {
            EXPECT_NEAR(read[s].points[p].x, written[s].points[p].x, 0.01f);
            EXPECT_NEAR(read[s].points[p].y, written[s].points[p].y, 0.01f);
        }
    }
    // A file that does not exist reads as no strokes, not as an error.
    EXPECT_TRUE(finder::ReadStrokes((folder.Path() / "missing.json").string()).empty());
}

// Two generators with one seed are drawn in lockstep. If a call took a different number of draws
// from one of them, all later strokes would drift apart, so fifty rounds also check that no state
// outside the generator takes part.
TEST(StrokeSearch, RandomStrokesRepeatForASeedAndStayOnTheBoard) {
    std::mt19937 a(16), b(16);
    for (int i = 0; i < 50; ++i) {
        const finder::Stroke first = finder::RandomStroke(a, 30);
        const finder::Stroke second = finder::RandomStroke(b, 30);
        ASSERT_EQ(first.points.size(), second.points.size());
        EXPECT_GE(first.points.size(), 2u);
        for (std::size_t p = 0; p < first.points.size(); ++p) {
            EXPECT_EQ(first.points[p].x, second.points[p].x);
            EXPECT_LE(std::fabs(first.points[p].x), finder::kBoardHalfWidth);
            EXPECT_LE(std::fabs(first.points[p].y), finder::kBoardHalfHeight);
        }
    }
}

// A level file with one location per (camera, ragdoll) pair, on the given kit.
void WriteLevel(const std::filesystem::path& file, const char* kit,
                const std::vector<std::pair<std::array<float, 2>, std::array<float, 2>>>& locations) {
    // The kit goes in as the first child, a bare prefab reference; the locations follow it in the
    // order given, which is the order the hooks are expected in.
    nlohmann::json children = nlohmann::json::array({{{"prefab", kit}}});
    for (const auto& [camera, ragdoll] : locations)
        children.push_back({{"components", {{{"type", "Location"}}}},
                            {"children",
                             {{{"position", {camera[0], camera[1], -16}}, {"components", {{{"type", "CameraPosition"}}}}},
                              {{"position", {ragdoll[0], ragdoll[1], 0}}, {"components", {{{"type", "RagrollPosition"}}}}}}}});
    std::ofstream(file) << nlohmann::json{{"format", 1}, {"objects", {{{"name", "Level"}, {"children", children}}}}};
}

// A hook is the ragdoll's position less its own location's camera position. For the second
// location that is 11 - 8 = 3 across and -7.5 - (-12) = 4.5 up; measured from the first camera it
// would be (11, -7.5).
TEST(StrokeSearch, APathLevelsStrokesArePressedOnTheHookAsEachLocationsCameraSeesIt) {
    storage_test::TempFolder folder;
    const auto path = folder.Path() / "Path.json";
    WriteLevel(path, finder::kPathKit, {{{0, 0}, {-2.0f, 5.0f}}, {{8, -12}, {11.0f, -7.5f}}});
    const auto hooks = finder::PathHooks(path);
    ASSERT_EQ(hooks.size(), 2u);
    // Both optionals are dereferenced below, so the test has to stop here if either is empty.
    ASSERT_TRUE(hooks[0] && hooks[1]);
    EXPECT_FLOAT_EQ(hooks[0]->x, -2.0f);
    EXPECT_FLOAT_EQ(hooks[1]->x, 3.0f) << "the second stage is seen from its own camera";
    EXPECT_FLOAT_EQ(hooks[1]->y, 4.5f);

    const auto board = folder.Path() / "Board.json";
    // With another kit the location still gets its entry, but an empty one, so the result stays
    // indexed by location.
    WriteLevel(board, "levels/parts/DrawKit", {{{0, 0}, {-2.0f, 5.0f}}});
    const auto none = finder::PathHooks(board);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(none[0]) << "a drawing board takes strokes anywhere";

    std::mt19937 random(16);
    for (int i = 0; i < 50; ++i) {
        // The second hook, (3, 4.5), is off centre, so a stroke that started at the board's middle
        // would be caught. The start is compared exactly because it must be the hook itself, while
        // the later points need only stay on the board.
        const finder::Stroke stroke = finder::RandomPathStroke(random, 30, *hooks[1]);
        ASSERT_GE(stroke.points.size(), 2u);
        EXPECT_LE(stroke.points.size(), 4u);
        EXPECT_EQ(stroke.points.front().x, hooks[1]->x);
        EXPECT_EQ(stroke.points.front().y, hooks[1]->y);
        for (const finder::BoardPoint& p : stroke.points) {
            EXPECT_LE(std::fabs(p.x), finder::kBoardHalfWidth);
            EXPECT_LE(std::fabs(p.y), finder::kBoardHalfHeight);
        }
    }
}

} // namespace

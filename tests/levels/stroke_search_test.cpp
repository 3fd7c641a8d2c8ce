// The finder's strokes: the finger's pace along the polyline, and a written solution read back
// as the polylines it was written from.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/storage/temp_folder.h"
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
    const float stepPixels = finder::BoardToPixel({finder::kFingerStep, 0}).x - finder::BoardToPixel({0, 0}).x;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].frame, frames[i - 1].frame + 1);
        const float moved = std::hypot(frames[i].pixel.x - frames[i - 1].pixel.x, frames[i].pixel.y - frames[i - 1].pixel.y);
        EXPECT_LE(moved, stepPixels + 1e-3f) << "frame " << frames[i].frame;
    }
    // The board's centre is the screen's; up on the board is up on the pointer.
    EXPECT_FLOAT_EQ(finder::BoardToPixel({0, 0}).x, 207.0f);
    EXPECT_GT(finder::BoardToPixel({0, 1}).y, finder::BoardToPixel({0, 0}).y);
}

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
    EXPECT_TRUE(finder::ReadStrokes((folder.Path() / "missing.json").string()).empty());
}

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

} // namespace

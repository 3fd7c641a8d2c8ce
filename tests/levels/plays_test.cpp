// A bubble level steered by strokes is played by a stroke and fan taps in one section: one
// pointer, so a tap must never fall inside the stroke, and the written file must read back as
// its stroke for the next search.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/storage/temp_folder.h"
#include "stroke_search.h"
#include "support/shipped_assets.h"
#include "trial_runner.h"

namespace {

using platform::InputEventType;

struct PlayCase {
    const char* name;
    std::vector<long> taps;       // tap frames asked for
    std::vector<long> tapDowns;   // where they are pressed
};

class Plays : public ::testing::TestWithParam<PlayCase> {};

// The stroke below is pressed at frame 40 and released at frame 40 + 17 + 1 = 58.
const finder::Stroke kStroke{40, {{-1.0f, 2.0f}, {1.0f, 2.0f}}};

TEST_P(Plays, TapsKeepClearOfTheStrokeAndOfEachOther) {
    finder::Play play{kStroke, {}};
    for (long frame : GetParam().taps) play.taps.push_back({frame, 300.0f, 600.0f});
    const std::vector<finder::PointerFrame> frames = finder::PlayFrames(play);
    ASSERT_EQ(finder::StrokeFrames(kStroke).back().frame, 58);
    // One pointer: down and up alternate, every event in a later frame than the one before.
    bool down = false;
    std::vector<long> tapDowns;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(frames[i].frame, frames[i - 1].frame) << "event " << i;
        }
        if (frames[i].type == InputEventType::PointerDown) {
            EXPECT_FALSE(down) << "frame " << frames[i].frame;
            down = true;
            if (frames[i].frame != 40) tapDowns.push_back(frames[i].frame);
        } else if (frames[i].type == InputEventType::PointerUp) {
            EXPECT_TRUE(down) << "frame " << frames[i].frame;
            down = false;
        } else {
            EXPECT_TRUE(down) << "a move with the finger up at frame " << frames[i].frame;
        }
    }
    EXPECT_FALSE(down);
    EXPECT_EQ(tapDowns, GetParam().tapDowns);
}

INSTANTIATE_TEST_SUITE_P(Taps, Plays,
                         ::testing::Values(PlayCase{"BeforeTheStroke", {10}, {10}}, PlayCase{"EndingAsTheStrokeBegins", {39}, {59}},
                                           PlayCase{"DuringTheStroke", {45}, {59}}, PlayCase{"AtTheRelease", {58}, {59}},
                                           PlayCase{"AfterTheStroke", {120}, {120}}, PlayCase{"TwoInOneFrame", {100, 100}, {100, 102}},
                                           PlayCase{"TwoDuringTheStroke", {41, 50}, {59, 61}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaysFile, AStrokeWithFanTapsReadsBackAsItsStroke) {
    storage_test::TempFolder folder;
    const auto file = folder.Path() / "Level.solution.json";
    finder::WritePlays(file, {{kStroke, {{10, 300.0f, 600.0f}, {200, 300.0f, 600.0f}}}, {std::nullopt, {{30, 100.0f, 100.0f}}}});
    const std::vector<finder::Stroke> read = finder::ReadStrokes(file.string());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].press, 40);
    ASSERT_EQ(read[0].points.size(), 2u);
    EXPECT_NEAR(read[0].points[1].x, 1.0f, 0.01f);
    EXPECT_NEAR(read[0].points[1].y, 2.0f, 0.01f);
    EXPECT_EQ(read[1].points.size(), 1u);  // a tap alone
}

} // namespace

// Autoplay gives a level 12 s after the end's frame, counted in the last section: from its
// stroke's release, or from its last tap's press, however long an earlier section ran.
TEST(PlaysFile, TheEndCountsFromTheLastSectionsLastInput) {
    storage_test::TempFolder folder;
    const auto file = folder.Path() / "Level.solution.json";
    const auto end = [&](const finder::Plays& plays) {
        finder::WritePlays(file, plays);
        std::ifstream in(file);
        std::string line, last;
        while (std::getline(in, line))
            if (!line.empty()) last = line;
        return nlohmann::json::parse(last).at("end").get<long>();
    };
    const finder::Stroke late{400, {{-1.0f, 2.0f}, {1.0f, 2.0f}}};
    EXPECT_EQ(end({{late, {}}, {std::nullopt, {{30, 1.0f, 1.0f}}}}), 30 + 720);
    EXPECT_EQ(end({{std::nullopt, {{500, 1.0f, 1.0f}}}, {kStroke, {}}}), 58 + 720);
    EXPECT_EQ(end({{kStroke, {{100, 1.0f, 1.0f}}}}), 100 + 720);
    EXPECT_EQ(end({{kStroke, {{45, 1.0f, 1.0f}}}}), 59 + 720);  // the tap waited for the release
}

// Played after the level before it, a level counts as won only when that one is won too: a
// run that lost the earlier level reaches this one with another history than the suite's.
TEST(PlaysAfter, TheLevelBeforeMustBeWonToo) {
    storage_test::TempFolder folder;
    const std::filesystem::path assets = test_support::ShippedAssets();
    const finder::TrialRunner runner(CORVANE_GAME_BINARY, assets, folder.Path() / "runner");
    finder::Plays plays;
    for (const finder::Stroke& stroke : finder::ReadStrokes((assets / "levels" / "Level02.solution.json").string()))
        plays.push_back({stroke, {}});
    ASSERT_FALSE(plays.empty());
    EXPECT_TRUE(runner.RunAfter(1, "Level02", plays, 1).won);
    // Level01 left alone: its line says so, the later level still wins on its own.
    std::ofstream(folder.Path() / "runner" / "assets" / "levels" / "Level01.solution.json")
        << R"({"format":1,"seed":1,"frameTime":0.016666666666666666,"screen":[414,896],"framesFrom":"location"})" << "\n"
        << R"({"location":0})" << "\n" << R"({"end":60})" << "\n";
    EXPECT_FALSE(runner.RunAfter(1, "Level02", plays, 1).won);
    EXPECT_TRUE(runner.Run(1, "Level02", plays).won);
}

// The drawing hint: shown in the first levels only, or in any level that asks for it (a later
// mechanic's first level teaching drawing again); the first stroke takes it away.
#include "mechanics/drawing/draw_hint.h"
#include "mechanics/drawing/drawing_fixture.h"

namespace drawing_test {
namespace {

struct HintCase {
    const char* name;
    int displayLevel;
    bool anyLevel;
    bool shows;
};

class DrawHints : public DrawingLevel, public ::testing::WithParamInterface<HintCase> {};

TEST_P(DrawHints, ShowsInTheFirstLevelsOrWhereverItIsAskedFor) {
    Corvane::SaveBox box = Corvane::SaveBoxLoader::Load();
    box.displayLevelIndex = GetParam().displayLevel;
    Corvane::SaveBoxLoader::Write(box);
    platform::SceneObject& object = Make("Hint", root);
    platform::SceneObject& guide = Make("Guide", &object);
    auto& hint = object.Add<Corvane::DrawHint>();
    hint.ShowDelay = 0.1f;
    hint.AnyLevel = GetParam().anyLevel;
    Frames(30);
    EXPECT_EQ(hint.IsShowing(), GetParam().shows);
    EXPECT_EQ(object.ActiveSelf() && guide.ActiveSelf(), GetParam().shows);
    Stroke(0, 1, 0);
    EXPECT_FALSE(hint.IsShowing());
    EXPECT_FALSE(object.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawHints,
                         ::testing::Values(HintCase{"FirstLevels", 3, false, true}, HintCase{"LaterLevel", 30, false, false},
                                           HintCase{"LaterLevelAsked", 30, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace drawing_test

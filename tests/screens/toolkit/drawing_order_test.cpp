// The screens' drawing order, checked on the drawn pixels: where two screens overlap, the one
// that must be seen is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "level_loop_fixture.h"
#include "platform/storage/screen.h"
#include "screen_shot.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/transition/transition_controller.h"

namespace {

using screens_test::CountNear;
using screens_test::PixelOf;
using screens_test::ScreenShooter;

#define SHOT(image, name)                                                           \
    const platform::Image image = ScreenShooter::Get().Shoot(world, name);          \
    if (image.Empty()) GTEST_SKIP() << ScreenShooter::Get().WhyNot()

class DrawingOrderTest : public screens_test::LevelLoopGame {
protected:
    platform::Rect At(const platform::Widget& aWidget, float aInset = 0.0f) {
        return screens_test::PixelRect(*game->UiRoot, aWidget, aInset);
    }
    static platform::Widget& WidgetOf(platform::SceneObject& aObject) { return *aObject.Get<platform::Widget>(); }

    Corvane::DebriefingController& debriefing = Controller<Corvane::DebriefingController>();
    Corvane::DebriefingView& win = *debriefing.View();
    Corvane::InGameController& hud = Controller<Corvane::InGameController>();
    Corvane::InGameView& hudView = *hud.View();
    Corvane::LobbyController& lobby = Controller<Corvane::LobbyController>();
    Corvane::GameOverController& gameOver = Controller<Corvane::GameOverController>();

    const platform::Pixel restartRing = PixelOf("#ff7a45");
    const platform::Pixel nextArrow = PixelOf("#4f6df5");
};

TEST_F(DrawingOrderTest, AClaimShowsConfettiAndCoinsOverTheDarkeningAndLeavesNoHudInTheNextLobby) {
    // As a win shows it: the HUD's buttons stay under the win screen.
    hud.Show();
    hud.ShowRestartButton(true);
    debriefing.Show();
    Run(1.0f);
    {
        SHOT(image, "claim_1_confetti");
        int confetti = 0;
        for (const char* color : {"#ffc729", "#4f6df5", "#ff5a7a", "#7dd957", "#4fb5f5"})
            confetti += CountNear(image, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)},
                                  PixelOf(color), 8);
        // The panel's own coin and chips hold some of these colours; the pieces add far more.
        EXPECT_GT(confetti, 4000) << "confetti pieces in their own bright colours, above the darkening";
    }
    Tap(*win.btnClaim.Get());
    Run(0.5f);
    {
        SHOT(image, "claim_2_claimed");
        EXPECT_EQ(CountNear(image, At(WidgetOf(win.btnNoThanks.Get()->Object())), PixelOf("#8a8fa8")), 0)
            << "no \"No, thanks\" once the reward is claimed";
    }
    Run(1.9f);  // the coins take off 2 s after the claim, the counter slides in
    {
        SHOT(image, "claim_3_coins");
        platform::Widget& coin = WidgetOf(hudView.cashBar.Get()->container.Get()->Object().Child(1));
        const platform::Rect box = At(coin, 24.0f);
        EXPECT_GT(CountNear(image, box, PixelOf("#ffc629")), static_cast<int>(box.width * box.height * 0.8f))
            << "the counter the coins fly to is drawn above the darkening";
    }
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_1") && lobby.IsShown() && !Cover().Object().ActiveSelf(); }));
    Run(0.6f);
    {
        SHOT(image, "claim_4_lobby");
        platform::Widget& restart = WidgetOf(hudView.buttonsBar.Get()->btnRestart.Get()->Object());
        platform::Widget& next = WidgetOf(hudView.buttonsBar.Get()->btnClear.Get()->Object());
        EXPECT_EQ(CountNear(image, At(restart), restartRing), 0) << "the HUD waits for the lobby's hand-over";
        EXPECT_EQ(CountNear(image, At(next), nextArrow), 0);
    }
}

TEST_F(DrawingOrderTest, TheCoverHidesTheHudInEveryFrameOfAShowWhileItIsUp) {
    hud.Show();
    hud.ShowRestartButton(true);
    auto& transition = Controller<Corvane::TransitionController>();
    transition.ShowImmediately();
    transition.Show(0.25f);  // a restart asked for while the cover is still up
    platform::Widget& restart = WidgetOf(hudView.buttonsBar.Get()->btnRestart.Get()->Object());
    for (int frame = 0; frame < 30; frame += 3) {
        SHOT(image, frame == 0 ? "cover_restart" : "");
        EXPECT_EQ(CountNear(image, At(restart), restartRing, 12), 0) << "frame " << frame;
        Run(3.0f / 60.0f);
    }
}

TEST_F(DrawingOrderTest, TheRollerMarksAChipWithoutCoveringItsLabel) {
    debriefing.Show();
    Run(1.2f);
    Corvane::RollerEnlarger& roller = *win.roller.Get();
    roller.Animate(false);
    platform::SceneObject& scale = roller.Object().Child(0);
    platform::Widget& pointer = WidgetOf(roller.pivot.Get()->Object().Child(0));
    const platform::Pixel ring = PixelOf("#3b4266");
    for (float phase : {0.15f, 0.3f, 0.5f, 0.7f, 0.85f}) {
        roller.SetPhase(phase);
        Run(1.0f / 60.0f);
        // The chip the pointer is on.
        platform::Widget* chip = nullptr;
        float best = 1e9f;
        for (std::size_t i = 0; i < scale.ChildCount(); ++i) {
            platform::Widget& candidate = WidgetOf(scale.Child(i));
            const float d = (candidate.UiRect().Center() - pointer.UiRect().Center()).Magnitude();
            if (d < best) best = d, chip = &candidate;
        }
        ASSERT_NE(chip, nullptr);
        SHOT(image, phase == 0.5f ? "roller" : "");
        EXPECT_EQ(CountNear(image, At(*chip, 12.0f), ring, 20), 0) << "phase " << phase;
        EXPECT_GT(CountNear(image, At(pointer), ring, 20), 0) << "the marker still shows around the chip, phase " << phase;
    }
}

TEST_F(DrawingOrderTest, AFailDuringTheLobbyTakesTheLobbysBannerAway) {
    lobby.Show();
    Run(0.6f);
    Corvane::LobbyView& greeting = *lobby.View();
    const platform::Rect hint = At(WidgetOf(greeting.top.Get()->Object().Child(2)));
    {
        SHOT(image, "lobby");
        ASSERT_GT(CountNear(image, hint, PixelOf("#ffffff")), 0) << "\"Get ready!\" shows";
    }
    gameOver.Show();
    Run(1.0f);
    SHOT(image, "lobby_gameover");
    EXPECT_EQ(CountNear(image, hint, PixelOf("#ffffff"), 40), 0) << "nothing of \"Get ready!\" under the fail screen";
}

TEST_F(DrawingOrderTest, TheHudKeepsToTheTopCornersOfAnyScreen) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{414, 896}, Size{390, 844}, Size{768, 1024}, Size{896, 414}}) {
        platform::Screen::SetSize(size.w, size.h);
        hud.Show();
        hud.ShowRestartButton(true);
        hud.SetCashValue(10).ShowCashBar(true);
        Run(0.5f);
        const std::string name = "hud_" + std::to_string(size.w) + "x" + std::to_string(size.h);
        const platform::Image image = ScreenShooter::Get().Shoot(world, name);
        platform::Screen::SetSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
        if (image.Empty()) GTEST_SKIP() << ScreenShooter::Get().WhyNot();
        const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
        // The buttons' row: the top eighth of a portrait screen, the top sixth of a landscape one.
        const float rowY = h * (size.w > size.h ? 0.83f : 0.88f), rowH = h - rowY;
        const float cornerW = static_cast<float>(std::min(size.w, size.h)) * 0.42f;
        EXPECT_GT(CountNear(image, {0, rowY, cornerW, rowH}, restartRing), 0) << name;
        EXPECT_GT(CountNear(image, {0, rowY, cornerW, rowH}, nextArrow), 0) << name;
        EXPECT_GT(CountNear(image, {w - cornerW, rowY, cornerW, rowH}, PixelOf("#ffc629")), 0) << "coin counter, " << name;
        EXPECT_EQ(CountNear(image, {cornerW, rowY, w - 2 * cornerW, rowH}, restartRing), 0) << name;
    }
}

} // namespace

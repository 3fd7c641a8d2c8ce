/*
 * Ends a level as won or lost, holding the controller's closing screen back until the leaderboard
 * is done with. Finish and Fail each schedule the board, hook a shared gate into the controller's
 * BeforeScreen and then activate it.
 */
#include "level/course/course_outcome.h"

#include <memory>

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_delayed.h"
#include "level/active/manager_controllers.h"
#include "level/outcome/level_fail_controller.h"
#include "level/outcome/level_outcome.h"
#include "level/outcome/level_win_controller.h"
#include "screens/leaderboard/leadboard_controller.h"
#include "shell/game/menu.h"

namespace Corvane::CourseOutcome {

namespace {

// The board and the controller's screen meet here: whichever comes second goes on.
struct Gate {
    bool boardDone = false;
    std::function<void()> screen;
    void Board() {
        boardDone = true;
        // Emptied before the call, so a stored screen is shown once even if Board runs again.
        if (auto next = std::exchange(screen, nullptr)) next();
    }
    void Screen(std::function<void()> aShow) {
        if (boardDone)
            aShow();
        else
            screen = std::move(aShow);
    }
};

std::shared_ptr<Gate> ShowBoardLater(float aDelay, int aFrom, int aTo) {
    auto gate = std::make_shared<Gate>();
    Kivhold::Core::KivDelayed::Call(aDelay, [gate, aFrom, aTo] {
        auto menu = Kivhold::Core::KivEngine::Get<Menu>();
        auto board = menu ? menu->GetController<LeadboardController>() : nullptr;
        if (!board) {
            // With no board to wait for, the gate opens at once; otherwise the closing screen
            // would never appear.
            gate->Board();
            return;
        }
        board->SetRange(aFrom, aTo).OnNext([gate] { gate->Board(); }).Show();
    });
    return gate;
}

} // namespace

void Finish(float aBoardDelay, int aFrom, int aTo) {
    auto* win = ManagerControllers::GetController<LevelWinController>();
    // Checked before scheduling, so a level already over gets no second board.
    if (!win || LevelOutcome::IsOver()) return;
    auto gate = ShowBoardLater(aBoardDelay, aFrom, aTo);
    // Set before Activate so that the hook is in place however soon the controller asks for its
    // screen.
    win->BeforeScreen = [gate](std::function<void()> aShow) { gate->Screen(std::move(aShow)); };
    win->Activate();
}

void Fail(float aBoardDelay, int aFrom, int aTo) {
    auto* fail = ManagerControllers::GetController<LevelFailController>();
    if (!fail || LevelOutcome::IsOver()) return;
    auto gate = ShowBoardLater(aBoardDelay, aFrom, aTo);
    fail->BeforeScreen = [gate](std::function<void()> aShow) { gate->Screen(std::move(aShow)); };
    fail->Activate();
}

} // namespace Corvane::CourseOutcome

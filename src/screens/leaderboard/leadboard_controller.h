#pragma once
// The generated leaderboard: 1000 invented players made once per run, and the player's own row
// "YOU", which climbs after a won course and drops after a lost one. The place is kept in the
// progress record; a higher number is a better place (index 999 is #1).
#include <functional>
#include <memory>
#include <vector>

#include "screens/leaderboard/leadboard_list.h"
#include "screens/leaderboard/leadboard_view.h"
#include "screens/leaderboard/name_generator.h"
#include "shell/game/screen_controller.h"

namespace Corvane {

class LeadboardController : public ScreenController<LeadboardController, LeadboardView> {
public:
    static constexpr int kPlayers = 1000;
    static constexpr const char* kPlayerName = "YOU";

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    LeadboardController& SetRange(int aFrom, int aTo);
    LeadboardController& OnNext(std::function<void()> aCallback);
    void Show() override;
    void Hide() override;
    void NextHandler();

    // The invented rows, made by AddedToEngine; flags come from aFlags (none without one).
    void BuildRows() { BuildRows(View()); }
    void BuildRows(const LeadboardView* aFlags);
    const std::vector<LeadboardList::Row>& Rows() const { return _leadboardList; }
    int PlaceRange() const { return _placeRange; }

private:
    bool _isHasHandlers = false;
    std::shared_ptr<NameGenerator> _gena;
    std::vector<LeadboardList::Row> _leadboardList;
    int _placeRange = 0;
    std::function<void()> _nextCallback;
};

} // namespace Corvane

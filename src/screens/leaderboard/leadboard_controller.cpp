/*
 * Runs the leaderboard shown between courses: invented players fill the rows and the saved place
 * of the player climbs by a random step. SetRange and OnNext prepare a showing, and Show then
 * saves the new place, feeds the list and starts the climb after a short delay. The next button
 * appears when the climb ends, and pressing it hides the board and runs the stored callback.
 */
#include "screens/leaderboard/leadboard_controller.h"

#include "framework/tasks/kiv_delayed.h"
#include "framework/utils/kiv_random.h"
#include "platform/base/format.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

using Kivhold::Core::KivDelayed;
using Kivhold::Utils::KivRandom;

void LeadboardController::AddedToEngine() {
    ScreenController::AddedToEngine();
    _gena = NameGeneratorLoader::GetLite();
    BuildRows();
}

void LeadboardController::BuildRows(const LeadboardView* aFlags) {
    // Covers a call made before AddedToEngine has fetched the generator.
    if (!_gena) _gena = NameGeneratorLoader::GetLite();
    const LeadboardView* view = aFlags;
    _leadboardList.clear();
    _leadboardList.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        LeadboardList::Row row;
        // Without a view the flag name stays empty, as in the call from AddedToEngine.
        row.flag = view ? view->GetRandomFlag() : std::string();
        row.name = _gena->GetName();
        row.place = i;
        _leadboardList.push_back(std::move(row));
    }
}

void LeadboardController::RemovedFromEngine() {
    _leadboardList.clear();
    ScreenController::RemovedFromEngine();
}

LeadboardController& LeadboardController::SetRange(int aFrom, int aTo) {
    // The step is drawn here and not in Show, so showing again without a new SetRange climbs by
    // the same amount.
    _placeRange = KivRandom::Range(aFrom, aTo, platform::Random::ForLooks());
    return *this;
}

LeadboardController& LeadboardController::OnNext(std::function<void()> aCallback) {
    _nextCallback = std::move(aCallback);
    return *this;
}

void LeadboardController::Show() {
    LeadboardView* view = View();
    if (!view) {
        // Without a board the course still goes on to its screen.
        if (auto callback = std::exchange(_nextCallback, nullptr)) callback();
        return;
    }
    // Show may be called again without a Hide; the flag keeps the handler from being attached
    // twice.
    if (!_isHasHandlers) {
        view->EventNext.Add(this, &LeadboardController::NextHandler);
        _isHasHandlers = true;
    }
    SaveBox box = SaveBoxLoader::Load();
    // Places count upwards from the bottom: the label shows kPlayers minus the place, so place
    // kPlayers - 10 reads as #10. The check below moves a player that high back by a random amount
    // before the new step is added.
    int current = box.leadboardPlace;
    // The player never reaches the top ten.
    if (current >= kPlayers - 10) current -= KivRandom::Range(100, 200, platform::Random::ForLooks());
    box.leadboardPlace = current + _placeRange;
    // Saved before the animation starts, so leaving the screen midway still keeps the new place.
    SaveBoxLoader::Write(box);
    const int place = box.leadboardPlace;

    if (LeadboardList* list = view->list.Get()) {
        const std::string flag = view->GetLocationFlag();
        list->OnQuantity = [] { return kPlayers; };
        list->OnRequestData = [this, place, flag](int aIndex) {
            // The player's row replaces the invented one at the same index. Indexes outside the
            // list get a blank row.
            if (aIndex == place) return LeadboardList::Row{kPlayerName, flag, place};
            if (aIndex >= 0 && aIndex < static_cast<int>(_leadboardList.size()))
                return _leadboardList[static_cast<std::size_t>(aIndex)];
            return LeadboardList::Row{"", "", aIndex};
        };
        // The delayed call and the animation may finish after the scene objects are gone, so both
        // go through handles and test them.
        platform::Handle<LeadboardList> listHandle(list);
        platform::Handle<LeadboardView> viewHandle(view);
        KivDelayed::Call(0.25f, [listHandle, viewHandle, flag, current, place] {
            LeadboardList* l = listHandle.Get();
            if (!l) return;
            // Fills the moving row with the old place first, since the climb starts there.
            if (LeadboardRow* row = l->currentRow.Get()) {
                if (row->sprFlag) row->sprFlag->SetFlag(flag);
                if (row->lblName) row->lblName->SetText(kPlayerName);
                if (row->lblPlace) row->lblPlace->SetText(platform::Format("#{0}", kPlayers - current));
            }
            // The next button is held back until the animation has completed.
            l->UpdateContent().ToPlace(current, place).OnCompleteAnimation([viewHandle] {
                if (LeadboardView* v = viewHandle.Get()) v->ShowNextButton(true);
            });
        });
    }
    view->Show();
}

void LeadboardController::Hide() {
    if (LeadboardView* view = View()) {
        if (_isHasHandlers) view->EventNext.Remove(this, &LeadboardController::NextHandler);
        view->Hide();
    }
    // Cleared even when the view is gone, so the next Show attaches the handler afresh.
    _isHasHandlers = false;
}

void LeadboardController::NextHandler() {
    if (LeadboardView* view = View()) view->ShowNextButton(false);
    Hide();
    KivDelayed::Call(0.25f, [this] {
        // Emptying the member before the call makes the callback run once and lets it store a new
        // one through OnNext.
        if (auto callback = std::exchange(_nextCallback, nullptr)) callback();
    });
}

} // namespace Corvane

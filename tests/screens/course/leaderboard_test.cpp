/*
 * Drives the leaderboard through its saved place, its rows and its animations. The fixture drops
 * cached names and any existing board, so that Board() builds a new one from the assets and save a
 * test has just prepared; ShipNameLists and SavePlace therefore come before it. SetRange gives the
 * bounds of the change in place, Show picks and saves the new place and starts the move, and
 * NextHandler closes the board. Places count up from the bottom of 1000 rows, while the text shown
 * counts down from 1000.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../toolkit/screen_fixture.h"
#include "screens/leaderboard/leadboard_controller.h"
#include "shell/save/save_box_loader.h"

namespace {

using Corvane::LeadboardController;
using Corvane::LeadboardList;
using Corvane::NameGeneratorLoader;

class LeaderboardTest : public screens_test::StartedGame {
protected:
    LeaderboardTest() {
        NameGeneratorLoader::Clear();
        auto& menu = *Kivhold::Core::KivEngine::Get<Corvane::Menu>();
        menu.DestroyController<LeadboardController>();
    }
    ~LeaderboardTest() override { NameGeneratorLoader::Clear(); }

    // Copies the real name lists into the test's asset folder. Must run before Board(), which
    // fills its rows when it is created.
    void ShipNameLists() {
        const auto source = std::filesystem::path(CORVANE_SOURCE_DIR) / "assets" / "Corvane";
        std::filesystem::create_directories(assets.Path() / "Corvane");
        std::filesystem::copy(source / "Names", assets.Path() / "Corvane" / "Names", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(source / "NameData.json", assets.Path() / "Corvane" / "NameData.json");
        resources.Clear();  // the start found no lists and remembered that
    }
    LeadboardController& Board() {
        return *Kivhold::Core::KivEngine::Get<Corvane::Menu>()->Create<LeadboardController>();
    }
    // Loads the whole save first and changes one field, so the rest of the box is written back as
    // it was.
    void SavePlace(int aPlace) {
        Corvane::SaveBox box = Corvane::SaveBoxLoader::Load();
        box.leadboardPlace = aPlace;
        Corvane::SaveBoxLoader::Write(box);
    }
    int SavedPlace() { return Corvane::SaveBoxLoader::Load().leadboardPlace; }
    std::string CurrentPlaceText(LeadboardController& aBoard) {
        return aBoard.View()->list->currentRow->lblPlace->Text();
    }
};

TEST_F(LeaderboardTest, AThousandPlayersWithNamesAndFlags) {
    ShipNameLists();
    LeadboardController& board = Board();
    ASSERT_EQ(board.Rows().size(), 1000u);
    std::set<std::string> names, flags;
    for (std::size_t i = 0; i < board.Rows().size(); ++i) {
        EXPECT_EQ(board.Rows()[i].place, static_cast<int>(i));
        EXPECT_FALSE(board.Rows()[i].name.empty());
        names.insert(board.Rows()[i].name);
        flags.insert(board.Rows()[i].flag);
    }
    // Names and flags may repeat among the 1000 rows, so the test asks for variety and not for
    // distinct values.
    EXPECT_GT(names.size(), 200u);
    EXPECT_GT(flags.size(), 25u);
    EXPECT_GT(NameGeneratorLoader::GetFull()->GetPlace().size(), 0u);
}

TEST_F(LeaderboardTest, MissingNameListsLeaveEmptyNamesAndTheBoardStillShows) {
    LeadboardController& board = Board();  // no NameData in this assets folder
    ASSERT_EQ(board.Rows().size(), 1000u);
    EXPECT_EQ(board.Rows()[0].name, "");
    bool next = false;
    // Equal bounds leave nothing to chance: the change is exactly 3.
    board.SetRange(3, 3).OnNext([&] { next = true; }).Show();
    Run(1.0f);
    EXPECT_NEAR(board.View()->popup->FinalAlpha(), 1.0f, 1e-3f) << "the popup is up";
    EXPECT_NEAR(board.View()->fade->FinalAlpha(), 0.75f, 1e-3f);
    Run(3.0f);
    EXPECT_TRUE(board.View()->btnNext->Active()) << "the move ended and the next button came";
    board.NextHandler();
    Run(0.5f);
    EXPECT_TRUE(next);
}

// Faded out, the board must not stay over the screen: the next level's taps would land on it.
TEST_F(LeaderboardTest, OnceGoneItGoesOffAndAShowBringsItBack) {
    LeadboardController& board = Board();
    board.SetRange(3, 3).Show();
    Run(4.0f);
    board.NextHandler();
    // The fade takes more than 0.3 s and is over by 0.6 s, so the two checks stand on either side
    // of its end.
    Run(0.3f);
    EXPECT_TRUE(board.View()->Object().ActiveSelf()) << "still fading";
    Run(0.3f);
    EXPECT_FALSE(board.View()->Object().ActiveSelf());

    board.SetRange(3, 3).Show();
    Run(0.1f);
    // Hide starts a fade that would end by switching the object off. The Show right after it has
    // to cancel that, or the board would vanish while in use.
    board.Hide();
    board.SetRange(3, 3).Show();
    Run(1.0f);
    EXPECT_TRUE(board.View()->Object().ActiveSelf()) << "shown again before the fade ended, it stays";
}

TEST_F(LeaderboardTest, AWinClimbsFromTheSavedPlaceAndSavesTheNewOne) {
    SavePlace(24);
    LeadboardController& board = Board();
    board.SetRange(7, 7).Show();
    // 24 + 7 = 31, and it is saved as soon as Show returns, before any frame of the climb has run.
    EXPECT_EQ(SavedPlace(), 31);
    Run(0.3f);
    // Early on the moving row still shows the old place, 1000 - 24 = 976. At the end the list's
    // own row 31 shows 1000 - 31 = 969 and the moving row is off.
    EXPECT_EQ(CurrentPlaceText(board), "#976");
    Run(4.0f);
    ASSERT_NE(board.View()->list->RowAt(31), nullptr);
    EXPECT_EQ(board.View()->list->RowAt(31)->lblName->Text(), "YOU");
    EXPECT_EQ(board.View()->list->RowAt(31)->lblPlace->Text(), "#969");
    EXPECT_FALSE(board.View()->list->currentRow->Active());
}

TEST_F(LeaderboardTest, NearTheTopThePlaceDropsBackFirst) {
    SavePlace(995);
    Board().SetRange(3, 10).Show();
    const int place = SavedPlace();
    // The place first falls by 100 to 200, then climbs by 3 to 10, so the result lies between 798
    // and 905. The amounts vary, so only the bounds are checked.
    EXPECT_GE(place, 995 - 200 + 3);
    EXPECT_LE(place, 995 - 100 + 10);
}

TEST_F(LeaderboardTest, ALossDropsAndMayGoBelowTheList) {
    SavePlace(2);
    Board().SetRange(-10, -3).Show();
    // From 2 the loss leads to somewhere between -8 and -1, where no row exists. The four seconds
    // that follow play the move to such a place to its end.
    EXPECT_LE(SavedPlace(), -1);
    Run(4.0f);
}

TEST_F(LeaderboardTest, AFlingDecaysFrameByFrame) {
    LeadboardController& board = Board();
    board.SetRange(0, 0).Show();
    // Lets the opening move finish, so that it does not add to the scrolling measured below.
    Run(4.0f);
    LeadboardList& list = *board.View()->list.Get();
    const float start = list.ScrollY();
    // Press, move 200 units up over 0.1 s in sampled steps, release.
    board.View()->list->trigger->OnUiPress(true);
    // Each step is 200 / 6, about 33 units in a sixtieth of a second, which makes a drag of about
    // 2000 units per second.
    for (int i = 0; i <= 6; ++i) list.Tick(1.0f / 60.0f, 100.0 + i / 60.0, 500.0f + i * 200.0f / 6.0f);
    board.View()->list->trigger->OnUiPress(false);
    list.Tick(1.0f / 60.0f, 100.0 + 7 / 60.0, 700.0f);
    EXPECT_GT(list.Velocity(), 500.0f);
    EXPECT_GT(list.ScrollY(), start + 150.0f);
    for (int i = 0; i < 300; ++i) list.Tick(1.0f / 60.0f, 101.0 + i / 60.0, 700.0f);
    // Compared exactly: the decay has to end at zero and not just come close to it.
    EXPECT_EQ(list.Velocity(), 0.0f);
}

} // namespace

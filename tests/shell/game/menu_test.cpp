/*
 * Checks how a Menu creates, finds and destroys controllers, and that its controller list and its
 * scenario stay in step. The recorded controllers append entries such as "Lobby.added" or
 * "Coins.execute" to one shared list, from which the tests read what happened and in which order.
 * The fixture empties that list before each test, and some tests empty it again after their set-up
 * to see later calls alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/game/i_controller.h"
#include "shell/game/menu.h"

namespace {

using Corvane::Menu;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Name() is virtual and first called when the menu adds the finished object, so the entry carries
// the most derived name.
class Recorded : public Corvane::IController, public Kivhold::Core::ISystem {
public:
    void Show() override {}
    void Hide() override {}
    void AddedToEngine() override { Calls().push_back(Name() + ".added"); }
    void RemovedFromEngine() override { Calls().push_back(Name() + ".removed"); }
    virtual std::string Name() const = 0;
};

class Lobby : public Recorded {
public:
    std::string Name() const override { return "Lobby"; }
};
class GoldLobby : public Lobby {
public:
    std::string Name() const override { return "GoldLobby"; }
};
class NeverMade : public Recorded {
public:
    std::string Name() const override { return "NeverMade"; }
};
// Takes part in the per-frame walk because of IExecuteSystem; Lobby lacks it and leaves no execute
// entry.
class Coins : public Recorded, public Kivhold::Core::IExecuteSystem {
public:
    std::string Name() const override { return "Coins"; }
    void Execute() override { Calls().push_back("Coins.execute"); }
};
class Labels : public Recorded, public Kivhold::Core::IExecuteSystem {
public:
    std::string Name() const override { return "Labels"; }
    void Execute() override { Calls().push_back("Labels.execute"); }
};

// The menu stands alone, outside the engine, so tests call Execute on it themselves.
class MenuTest : public testing::Test {
protected:
    MenuTest() { Calls().clear(); }
    Menu menu;
};

TEST_F(MenuTest, CreateAddsTheControllerAtOnce) {
    auto lobby = menu.Create<Lobby>();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Lobby.added"});
    EXPECT_EQ(menu.GetController<Lobby>(), lobby);
    EXPECT_EQ(menu.Get<Lobby>(), lobby);  // the scenario's own lookup finds it too
    EXPECT_TRUE(menu.ContainsController<Lobby>());
    ASSERT_EQ(menu.Controllers().size(), 1u);
}

TEST_F(MenuTest, LookupsTakeTheFirstCreatedMatch) {
    auto gold = menu.Create<GoldLobby>();
    auto plain = menu.Create<Lobby>();
    EXPECT_EQ(menu.GetController<Lobby>(), gold);  // a GoldLobby is a Lobby
    EXPECT_EQ(menu.GetController<GoldLobby>(), gold);
    // Uses the same first match as the lookup: asked for a Lobby, it destroys the GoldLobby and
    // leaves the plain one.
    menu.DestroyController<Lobby>();
    EXPECT_EQ(Calls().back(), "GoldLobby.removed");
    EXPECT_EQ(menu.GetController<Lobby>(), plain);
    EXPECT_EQ(menu.GetController<GoldLobby>(), nullptr);
}

TEST_F(MenuTest, ANeverCreatedTypeIsNullAndDestroyingItDoesNothing) {
    menu.Create<Lobby>();
    EXPECT_EQ(menu.GetController<NeverMade>(), nullptr);
    EXPECT_FALSE(menu.ContainsController<NeverMade>());
    menu.DestroyController<NeverMade>();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Lobby.added"});
    EXPECT_EQ(menu.Controllers().size(), 1u);
    EXPECT_EQ(menu.SystemCount(), 1u);
}

TEST_F(MenuTest, DestroyRemovesFromTheScenarioThenFromTheList) {
    menu.Create<Lobby>();
    menu.Create<Coins>();
    menu.DestroyController<Coins>();
    EXPECT_EQ(Calls().back(), "Coins.removed");
    EXPECT_FALSE(menu.ContainsController<Coins>());
    EXPECT_EQ(menu.Controllers().size(), 1u);
    EXPECT_EQ(menu.SystemCount(), 1u);
    Calls().clear();
    // Coins was the one controller with a per-frame call, so an empty list shows that the
    // scenario's walk dropped it too.
    menu.Execute();
    EXPECT_TRUE(Calls().empty());
}

// Created as Coins, Lobby, Labels, they run as Labels, Coins. A controller that must run after
// another therefore has to be created before it.
TEST_F(MenuTest, PerFrameControllersRunLastCreatedFirst) {
    menu.Create<Coins>();
    menu.Create<Lobby>();
    menu.Create<Labels>();
    Calls().clear();
    menu.Execute();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Labels.execute", "Coins.execute"}));
}

} // namespace

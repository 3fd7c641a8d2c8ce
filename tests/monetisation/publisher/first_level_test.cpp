// The game reaches its first level in the same frame whatever the publisher's server does.
#include <gtest/gtest.h>

#include "level/active/manager_controllers.h"
#include "monetisation/analytics/stats_wrapper.h"
#include "monetisation/publisher/publisher_fixture.h"
#include "platform/data/build_list.h"
#include "game/game_fixture.h"
#include "support/https_test_server.h"

namespace {

using test_support::HttpsTestServer;

class PublisherFirstLevelTest : public game_test::GameFixture {
protected:
    PublisherFirstLevelTest() {
        publisher_test::ResetPublisher();
        std::string list = R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"}, {"name": "Level_0", "file": "levels/Level_0.json"}]})";
        assets.Write("scenes/Boot.json", R"({"format": 1, "objects": []})");
        assets.Write("levels/Level_0.json",
                     R"({"format": 1, "objects": [{"id": 1, "name": "Level", "components": [{"type": "ManagerControllers"}]}]})");
        assets.Write("scenes/build.json", list);
        platform::AddBuildListScenes(world.Scenes(), resources, platform::BuildList::Read(resources));
    }
    ~PublisherFirstLevelTest() override { publisher_test::ResetPublisher(); }

    // Frames from the start to the first level, with the publisher's server at aAddress.
    int FramesToFirstLevel(const std::string& aAddress, const std::string& aCaBundle) {
        auto config = std::make_shared<Corvane::StelloxConfig>();
        config->gameId = publisher_test::kGameId;
        config->appToken = publisher_test::kToken;
        config->serverAddress = aAddress;
        config->caBundle = aCaBundle;
        Corvane::StelloxConfig::Set(config);
        Corvane::Game& game = AddGame({"Level_0"});
        game.Object().Add<Corvane::StatsWrapper>();
        int frames = 0;
        while (frames < 300 && !(game.LevelManager && game.LevelManager->IsLevelLoaded())) {
            world.RunFrame();
            ++frames;
        }
        // Let the publisher finish, so every case ends with the start-up done.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Corvane::Stellox::initialized && std::chrono::steady_clock::now() < end) world.RunFrame();
        EXPECT_TRUE(Corvane::Stellox::initialized) << aAddress;
        world.RunFrames(30);
        if (platform::Scene* level = world.Scenes().FindScene("Level_0")) world.Scenes().UnloadNow(*level);
        game.Object().DestroyImmediate();
        publisher_test::ResetPublisher();
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        return frames;
    }
};

TEST_F(PublisherFirstLevelTest, TheFirstLevelComesInTheSameFrameWithOrWithoutAServer) {
    const int without = FramesToFirstLevel("https://127.0.0.1:" + std::to_string(HttpsTestServer::UnusedPort()), "");
    ASSERT_LT(without, 300);
    HttpsTestServer answering([](const auto&) { return HttpsTestServer::Reply(200, publisher_test::Document("hi", 10)); });
    EXPECT_EQ(FramesToFirstLevel(answering.BaseAddress(), answering.CaBundle().string()), without);
    HttpsTestServer silent([](const auto&) { return HttpsTestServer::Silent(); });
    EXPECT_EQ(FramesToFirstLevel(silent.BaseAddress(), silent.CaBundle().string()), without);
}

} // namespace

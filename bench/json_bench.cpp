// The JSON document model against nlohmann-json on the same 1 MB document, and the leaderboard's
// 1000 generated players. Goals: the stream form reads at least 3 times as fast as nlohmann parses
// the text; the text reader and writer within 2 times nlohmann's; the board in 5 ms or less.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "framework/json/kiv_json.h"
#include "platform/data/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "screens/leaderboard/leadboard_controller.h"
#include "game/game_types.h"

namespace {

using namespace Kivhold::Json;

// Players with names, flags, numbers and texts: what a leaderboard or a save would hold.
KivJSONNode MakeDocument() {
    auto root = std::make_shared<KivJSONObject>();
    auto players = root->Get("content")->Get("players")->AsArray();
    const char* names[] = {"Olivia", "Noah", "Zoë", "Mateo", "Hiroshi", "Ayşe", "Liam", "Anastasia"};
    for (int i = 0; i < 7200; ++i) {
        auto player = std::make_shared<KivJSONObject>();
        player->Add("name", std::string(names[i % 8]) + " " + std::to_string(i));
        player->Add("place", std::make_shared<KivJSONData>(i));
        player->Add("flag", std::string("fl_") + std::to_string(i % 38));
        player->Add("score", std::make_shared<KivJSONData>(i * 37 % 100000));
        player->Add("ratio", std::make_shared<KivJSONData>(0.5f + static_cast<float>(i % 100) / 8.0f));
        player->Add("note", "played \"well\" on level " + std::to_string(i % 40));
        auto history = std::make_shared<KivJSONArray>();
        for (int k = 0; k < 4; ++k) history->Add(std::make_shared<KivJSONData>((i + k) % 500));
        player->Add("history", history);
        players->Add(player);
    }
    return root;
}

struct Document {
    KivJSONNode tree = MakeDocument();
    std::string text = tree->ToString();
    std::string bytes = tree->SaveToBytes();
    nlohmann::json parsed = nlohmann::json::parse(text);
};

const Document& Doc() {
    static const Document document;
    return document;
}

void BM_NlohmannParseText(benchmark::State& state) {
    const std::string& text = Doc().text;
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParseText)->Unit(benchmark::kMillisecond);

void BM_KivReadStream(benchmark::State& state) {
    const std::string& bytes = Doc().bytes;
    for (auto _ : state) benchmark::DoNotOptimize(KivJSON::LoadFromStream(bytes));
    state.counters["text_bytes"] = static_cast<double>(Doc().text.size());
    state.counters["stream_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_KivReadStream)->Unit(benchmark::kMillisecond);

void BM_KivReadText(benchmark::State& state) {
    const std::string& text = Doc().text;
    for (auto _ : state) benchmark::DoNotOptimize(KivJSON::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_KivReadText)->Unit(benchmark::kMillisecond);

void BM_NlohmannWriteText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Doc().parsed.dump());
}
BENCHMARK(BM_NlohmannWriteText)->Unit(benchmark::kMillisecond);

void BM_KivWriteText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Doc().tree->ToString());
}
BENCHMARK(BM_KivWriteText)->Unit(benchmark::kMillisecond);

void BM_KivWriteStream(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Doc().tree->SaveToBytes());
}
BENCHMARK(BM_KivWriteStream)->Unit(benchmark::kMillisecond);

// The shipped name list and 38 flags, as the board makes its rows at start.
void BM_LeaderboardRows(benchmark::State& state) {
    Corvane::RegisterGameTypes();
    platform::Resources resources(std::string(CORVANE_SOURCE_DIR) + "/assets");
    platform::World world;
    world.Scenes().CreateScene("Bench");
    auto& object = world.CreateObject("Board");
    auto& view = object.Add<Corvane::LeadboardView>();
    for (int i = 0; i < 38; ++i) view.availableFlags.push_back({Corvane::LanguageFlag::English, "fl_" + std::to_string(i)});
    Corvane::LeadboardController board;
    board.BuildRows(&view);  // loads and reads the name list once, as the start does
    for (auto _ : state) {
        board.BuildRows(&view);
        benchmark::DoNotOptimize(board.Rows().data());
    }
    state.counters["names"] = Corvane::NameGeneratorLoader::GetLite()->NameCount();
}
BENCHMARK(BM_LeaderboardRows)->Unit(benchmark::kMicrosecond);

} // namespace

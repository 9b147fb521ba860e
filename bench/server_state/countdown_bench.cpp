#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/date_time.h"
#include "platform/engine/world.h"
#include "server/state/countdown_clocks.h"
#include "server/state/game_mgr_special_promotion_handler.h"
#include "server/state/player_mgr_player_ranking_handler.h"
#include "server/state/player_mgr_player_used_asset_handler.h"

using namespace quill::engine;
using namespace Quillamor::Mgrs;

namespace {

const char* const kServerNow = "2024-05-01 10:00:00";
const char* const kServerEnd = "2024-05-03 13:04:05";

// A world whose clocks move one frame (16 ms) on every reading pair.
struct CountdownWorld {
    World world;
    int64_t now = *quill::data::ParseDate("2024-05-01 18:00:00");
    CountdownWorld() {
        CountdownClocks::Of(world).Use([this] { return now; }, [this] { return now; });
    }
    void Frame() {
        now += 16;
        world.Step(1.0f / 60);
    }
};

// N special-sale handlers before any reply: the frame loop's own cost per handler, to set the
// figures below against.
void BM_FrameOfIdleSaleHandlers(benchmark::State& state) {
    CountdownWorld scene;
    for (int64_t i = 0; i < state.range(0); ++i)
        scene.world.CreateObject("Sale")->AddComponent<GameMgr_SpecialPromotionHandler>();
    for (auto _ : state) scene.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfIdleSaleHandlers)->Arg(256);

// N special sales counting down, each told to a text and a number observer every frame.
void BM_FrameOfSaleCountdowns(benchmark::State& state) {
    CountdownWorld scene;
    std::string text;
    std::vector<int32_t> numbers;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* sale = scene.world.CreateObject("Sale")->AddComponent<GameMgr_SpecialPromotionHandler>();
        sale->AddCountDownCB([&text](std::string t, bool) { text = std::move(t); });
        sale->AddCountDownCBWithIntArray([&numbers](std::vector<int32_t> n, bool) { numbers = std::move(n); });
        auto reply = std::make_shared<Quillamor::API::SpecialPromotionReply::ResponseData>();
        reply->sysDate = kServerNow;
        reply->special.id = "sale";
        reply->special.endDate = kServerEnd;
        sale->InitSpecialPromotionInfo(reply);
    }
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(text);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfSaleCountdowns)->Arg(1)->Arg(256);

// N ranking countdowns with a text observer each.
void BM_FrameOfRankingCountdowns(benchmark::State& state) {
    CountdownWorld scene;
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* ranking = scene.world.CreateObject("Ranking")->AddComponent<PlayerMgr_PlayerRankingHandler>();
        ranking->AddCountDownCB([&text](std::string t, bool) { text = std::move(t); });
        auto reply = std::make_shared<Quillamor::API::PlayerRankingReply::ResponseData>();
        reply->sysdate = kServerNow;
        reply->endDate = kServerEnd;
        ranking->InitPlayerRankingInfo(reply);
    }
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(text);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfRankingCountdowns)->Arg(1)->Arg(256);

// One booster list of N running entries, each with an update delegate; every entry's two server
// dates are read again each frame.
void BM_FrameOfBoosterCountdowns(benchmark::State& state) {
    CountdownWorld scene;
    double left = 0;
    auto* boosters = scene.world.CreateObject("Boosters")->AddComponent<PlayerMgr_PlayerUsedAssetHandler>();
    auto reply = std::make_shared<Quillamor::API::PlayerUsedAssetReply::ResponseData>();
    reply->sysdate = kServerNow;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto& entry = reply->usedAsset.emplace_back();
        entry.assetTypeCode = "BOOSTER_" + std::to_string(i);
        entry.endDate = kServerEnd;
        entry.onUpdateDelegate += Callback<double>([&left](double ms) { left = ms; });
    }
    boosters->InitPlayerUsedAsset(reply);
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(left);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfBoosterCountdowns)->Arg(1)->Arg(256);

}  // namespace

// A wave of 500 flying icons (five effects of the most one effect flies): the frame that spawns
// them all, per icon spawned, and the frames of their burst and flight, per flying icon and frame.
#include <benchmark/benchmark.h>

#include "lobby/effects/register_lobby_effects.h"
#include "lobby/effects/resource_collect_manager.h"
#include "lobby/effects/resource_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_components.h"

namespace {

constexpr float kFrame = 1.0f / 64;
constexpr int kEffects = 5;
constexpr int kIcons = kEffects * ResourceCollectManager::kMaxIconsPerEffect;

struct Scene {
    quill::engine::World world;
    ResourceCollectManager* manager = nullptr;

    Scene() {
        world.random().Seed(7);
        quill::ui::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterLobbyEffectComponents(world);
        manager = world.CreateObject("ResourceCollectManager")->AddComponent<ResourceCollectManager>();
        quill::engine::GameObject* box = world.CreateObject("CoinBox");
        box->transform().localPosition = {-400, 300, 0};
        auto* collector = box->AddComponent<ResourceCollector>();
        collector->type = GameResourceType::Coin;
        collector->pumpUpObject = box;
        manager->coinsCollector = collector;
        quill::engine::GameObject* icon = world.CreateObject("CoinIcon");
        icon->AddComponent<quill::ui::RectTransform>()->sizeDelta = {40, 40};
        icon->AddComponent<quill::ui::Image>();
        icon->AddComponent<ResourceObject>()->type = GameResourceType::Coin;
        icon->SetActive(false);
        manager->coinPrefab = icon;
        // Every icon of the band in one wave, due on the next frame.
        manager->defaultDataList.push_back({GameResourceDataModel::m5,
                                            {GameResourceType::Coin, nullptr, 0, ResourceCollectManager::kMaxIconsPerEffect,
                                             0.05f, 50, 250, nullptr, 1, kFrame / 2}});
        world.Step(kFrame);
    }
    void Launch() {
        for (int i = 0; i < kEffects; ++i) ResourceCollectManager::playNext(GameResourceType::Coin, 1000);
    }
};

void BM_SpawnWave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        scene.Launch();
        state.ResumeTiming();
        scene.world.Step(kFrame);  // the wave bursts out
        state.PauseTiming();
        benchmark::DoNotOptimize(scene.world.FindObjectsOfType<ResourceObject>().size());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kIcons);  // icons spawned
}

void BM_FlyingFrame(benchmark::State& state) {
    Scene scene;
    scene.Launch();
    scene.world.Step(kFrame);
    int frames = 0;
    for (auto _ : state) {
        scene.world.Step(kFrame);
        // Burst and flight together last about 1.3 s: start a new wave before the last one lands.
        if (++frames == 60) {
            state.PauseTiming();
            for (int i = 0; i < 100; ++i) scene.world.Step(kFrame);
            scene.Launch();
            scene.world.Step(kFrame);
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kIcons);  // icons flying, per frame
}

}  // namespace

BENCHMARK(BM_SpawnWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlyingFrame)->Unit(benchmark::kMicrosecond);

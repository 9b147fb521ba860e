#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/debug/debug_mgr.h"
#include "lobby/effects/register_lobby_effects.h"
#include "lobby/effects/resource_collect_manager.h"
#include "lobby/effects/resource_object.h"
#include "tests/lobby/effects/flight_watch.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"

namespace Quillamor::Effects::Testing {

constexpr float kFrame = 1.0f / 64;  // exact in binary, so stepped times add up exactly

// A screen with the effect's manager in its middle, the coin box at the top left under a top bar,
// the wheel button at the bottom, an upper layer and one icon template per kind.
class EffectsTest : public ::testing::Test {
protected:
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    quill::engine::GameObject* screen = nullptr;
    quill::engine::GameObject* topBar = nullptr;
    quill::engine::GameObject* upperLayer = nullptr;
    ResourceCollectManager* manager = nullptr;
    ResourceCollector* coinBox = nullptr;
    ResourceCollector* wheelButton = nullptr;
    ResourceCollector* piggyBank = nullptr;
    float elapsed = 0;

    void SetUp() override {
        world.random().Seed(20270103);
        quill::ui::RegisterComponents(world.registry());
        UIs::RegisterLobbyEffectComponents(world);
        world.CreateObject("DebugMgr")->AddComponent<Mgrs::DebugMgr>()->isScreenDebug = false;
        screen = Box("Screen", nullptr, {0, 0}, {1280, 720}, {0.1f, 0.1f, 0.2f, 1});
        screen->AddComponent<quill::ui::Canvas>();
        topBar = Box("TopBar", screen, {0, 320}, {1280, 80}, {0.2f, 0.2f, 0.35f, 1});
        coinBox = Collector("CoinBox", topBar, {-400, 0}, GameResourceType::Coin);
        wheelButton = Collector("WheelButton", screen, {0, -300}, GameResourceType::FreeWheel);
        piggyBank = Collector("PiggyBank", screen, {500, -300}, GameResourceType::piggyBank);
        upperLayer = Box("collecterCanvas", screen, {0, 0}, {0, 0}, {0, 0, 0, 0});
        auto* center = Box("ResourceCollectManager", screen, {0, 0}, {10, 10}, {0, 0, 0, 0});
        manager = center->AddComponent<ResourceCollectManager>();
        manager->coinsCollector = coinBox;
        manager->freeWheelCollector = wheelButton;
        manager->piggyBankCollector = piggyBank;
        manager->collecterCanvas = upperLayer;
        manager->coinPrefab = Icon("CoinIcon", GameResourceType::Coin, {1, 0.8f, 0.1f, 1});
        manager->freeWheelPrefab = Icon("WheelIcon", GameResourceType::FreeWheel, {0.3f, 0.9f, 0.4f, 1});
        manager->piggyBankItemPrefab = Icon("PiggyIcon", GameResourceType::piggyBank, {1, 0.5f, 0.7f, 1});
        manager->progressBarExpPrefab = Icon("ExpIcon", GameResourceType::ProgressBar, {0.4f, 0.6f, 1, 1});
        StepFor(kFrame);  // the screen is placed
    }

    quill::engine::GameObject* Box(const char* name, quill::engine::GameObject* parent, quill::engine::Vec2 at,
                                   quill::engine::Vec2 size, quill::engine::Color color) {
        quill::engine::GameObject* object = world.CreateObject(name, parent);
        auto* rect = object->AddComponent<quill::ui::RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = at;
        object->transform().localPosition = {at.x, at.y, 0};
        object->AddComponent<quill::ui::Image>()->SetColor(color);
        return object;
    }
    ResourceCollector* Collector(const char* name, quill::engine::GameObject* parent, quill::engine::Vec2 at,
                                 GameResourceType type) {
        quill::engine::GameObject* object = Box(name, parent, at, {160, 60}, {0.9f, 0.7f, 0.2f, 1});
        auto* collector = object->AddComponent<ResourceCollector>();
        collector->type = type;
        collector->pumpUpObject = object;
        collector->dTextColor = {1, 1, 1, 1};
        collector->amountDisplayPos = Box("AmountStart", object, {0, -40}, {0, 0}, {0, 0, 0, 0});
        collector->amountEndPos = Box("AmountEnd", object, {0, -90}, {0, 0}, {0, 0, 0, 0});
        return collector;
    }
    quill::engine::GameObject* Icon(const char* name, GameResourceType type, quill::engine::Color color) {
        quill::engine::GameObject* icon = Box(name, screen, {0, 0}, {40, 40}, color);
        icon->AddComponent<ResourceObject>()->type = type;
        icon->SetActive(false);
        return icon;
    }
    ResourceCreator* Creator(const char* name, GameResourceType type, quill::engine::Vec2 at) {
        auto* creator = Box(name, screen, at, {120, 50}, {0.5f, 0.2f, 0.6f, 1})->AddComponent<ResourceCreator>();
        creator->type = type;
        return creator;
    }

    void StepFor(float seconds) {
        for (float end = elapsed + seconds; elapsed < end; elapsed += kFrame) world.Step(kFrame);
    }
    std::vector<ResourceObject*> Icons() const { return FlyingIcons(world); }
    // Steps until an icon flies (at most `seconds`); the first one, null when none came.
    ResourceObject* StepUntilIcon(float seconds = 5) {
        for (float end = elapsed + seconds; Icons().empty() && elapsed < end;) StepFor(kFrame);
        return Icons().empty() ? nullptr : Icons().front();
    }
    // Icons that appeared since the last call, each counted once.
    size_t NewIcons() { return NewlyFlying(world).size(); }
    // When each new icon showed within `seconds`; each must burst out of `source` when one is given.
    std::vector<float> SpawnTimes(float seconds, const quill::engine::GameObject* source = nullptr) {
        std::vector<float> times;
        for (float end = elapsed + seconds; elapsed < end;) {
            StepFor(kFrame);
            for (ResourceObject* icon : NewlyFlying(world)) {
                times.push_back(elapsed);
                if (source != nullptr) {
                    EXPECT_NEAR(icon->gameObject()->position().x, source->position().x, 20) << "starts at " << source->name();
                }
            }
        }
        return times;
    }
    std::vector<std::string> AmountTexts() const { return Testing::AmountTexts(world); }
};

}  // namespace Quillamor::Effects::Testing

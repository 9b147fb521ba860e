#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/game_analytics.h"
#include "core/debug/debug_mgr.h"
#include "core/framework/provided.h"
#include "core/ties/resource_flight.h"
#include "core/ties/view_contracts.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/sdk/analytics_service.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_components.h"
#include "server/records/create_slot_bet_reply.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/scene/register_slot_scene_components.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::Mgrs::Testing {

using Reply = Quillamor::API::CreateSlotBetReply::ResponseData;
using Sprite = std::shared_ptr<quill::ui::Sprite>;

// The theme's scene manager as far as the reels see it.
class ThemeDouble : public quill::engine::Component, public IRoomThemeSource {
    QUILL_COMPONENT(ThemeDouble)
public:
    std::shared_ptr<SceneSlotConfig> theme;
    std::vector<bool> freeSpinLooks;  // every switch of the free-spin look, in order
    std::shared_ptr<SceneSlotConfig> RoomTheme() const override { return theme; }
    void ToogleFreeSpinEffect(bool isOn) override { freeSpinLooks.push_back(isOn); }

protected:
    void Awake() override { Frameworks::Provide<IRoomThemeSource>(this); }
};

// The flying-resources manager: notes what it was asked to fly.
class FlightDouble : public quill::engine::Component, public IResourceFlight {
    QUILL_COMPONENT(FlightDouble)
public:
    quill::engine::Ref<Quillamor::Effects::ResourceCollectorBase> collector;  // the last bar collector set
    std::vector<quill::data::Decimal> piggyBank;
    std::vector<std::string> progressFrom;  // the names of the symbols' reels

    void PlayNext(GameResourceType, const quill::data::Decimal&, Quillamor::Effects::ResourceCollectorBase*) override {}
    void RegisterCreation(Quillamor::Effects::ResourceCreatorBase&, GameResourceDataModel) override {}
    void RegisterFreeWheels(Quillamor::Effects::ResourceCreatorBase&, int) override {}
    GameResourceDataModel ModelByType(GameResourceType, const quill::data::Decimal&) const override { return GameResourceDataModel::m10; }
    void PlayPiggyBank(const quill::data::Decimal& amount) override { piggyBank.push_back(amount); }
    void SetProgressBarCollector(Quillamor::Effects::ResourceCollectorBase* bar) override { collector = bar; }
    bool HasProgressBarCollector() const override { return static_cast<bool>(collector); }
    void PlayProgressItem(quill::engine::GameObject& symbol) override { progressFrom.push_back(symbol.parent()->parent()->name()); }

protected:
    void Awake() override { Frameworks::Provide<IResourceFlight>(this); }
};

// The spin-progress bar the room shows, as the reels reach it through the view handler.
class BarCollectorDouble : public Quillamor::Effects::ResourceCollectorBase {
    QUILL_COMPONENT(BarCollectorDouble)
public:
    GameResourceType Type() const override { return GameResourceType::ProgressBar; }
    void SetType(GameResourceType) override {}
};

class ProgressBarDouble : public Quillamor::UIs::SpinProgressBarView {
    QUILL_COMPONENT(ProgressBarDouble)
public:
    quill::engine::Ref<Quillamor::Effects::ResourceCollectorBase> collector;  // none: the bar cannot collect
    Quillamor::Effects::ResourceCollectorBase* ResCollector() const override { return collector.Get(); }
};

class SpinProgressPanelDouble : public Quillamor::UIs::InGameRoomSpinProgressView {
    QUILL_COMPONENT(SpinProgressPanelDouble)
public:
    quill::engine::Ref<ProgressBarDouble> bar;
    Quillamor::UIs::SpinProgressBarView* currentProgressBar() const override { return bar.Get(); }
};

// A spin handler that keeps the results the entry hands it instead of playing them.
template <class Handler>
class RecordingHandler : public Handler {
public:
    std::vector<std::shared_ptr<Reply>> results;
    void StopSpin(std::shared_ptr<Reply> reply) override { results.push_back(std::move(reply)); }
};

class SpinHandlerDouble : public RecordingHandler<SlotMachineMgr_SpinHandler> {
    QUILL_COMPONENT(SpinHandlerDouble)
};

class AutoSpinHandlerDouble : public RecordingHandler<SlotMachineMgr_AutoSpinHandler> {
    QUILL_COMPONENT(AutoSpinHandlerDouble)
};

class AnalyticsDouble : public quill::sdk::AnalyticsService {
public:
    struct Event {
        std::string name;
        quill::sdk::AnalyticsParameters parameters;
    };
    std::vector<Event> events;
    void CheckAndFixDependencies(quill::engine::Callback<quill::sdk::AnalyticsDependencyStatus>) override {}
    std::optional<quill::sdk::AnalyticsApp> DefaultApp() const override { return std::nullopt; }
    void LogEvent(std::string name, quill::sdk::AnalyticsParameters parameters) override {
        events.push_back({std::move(name), std::move(parameters)});
    }
};

// The machine as the room scene lays it out (five reels 200 apart, the strip from 480 down to
// -320, cells at -160, 0 and 160, symbols 180 wide at a pitch of 160, seven kept on a strip),
// with a theme of nine plain symbols, three scatters, two wilds and a bonus symbol, each special
// one with three animation frames.
class ReelsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kReels = 5;

    quill::engine::ConsoleCapture console;
    quill::engine::World world;
    std::shared_ptr<SceneSlotConfig> theme = std::make_shared<SceneSlotConfig>("test_theme");
    SlotMachineMgr* machine = nullptr;
    SlotMachineMgr_SlotMachineHandler* handler = nullptr;
    std::vector<SlotMachine*> reels;
    FlightDouble* flight = nullptr;
    ProgressBarDouble* progressBar = nullptr;
    BarCollectorDouble* barCollector = nullptr;
    SpinHandlerDouble* manual = nullptr;
    AutoSpinHandlerDouble* autoSpin = nullptr;

    void SetUp() override {
        world.CreateObject("DebugMgr")->AddComponent<DebugMgr>();
        quill::ui::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterSlotSceneComponents(world);
        DrawTheme();
        world.CreateObject("SlotSceneMgr")->AddComponent<ThemeDouble>()->theme = theme;
        flight = world.CreateObject("ResourceCollectManager")->AddComponent<FlightDouble>();
        ShowProgressBar();
        BuildMachine();
    }

    // The view handler's spin-progress panel with a bar that collects the flying items.
    void ShowProgressBar() {
        quill::engine::GameObject* ui = world.CreateObject("UIMgr");
        auto* views = ui->AddComponent<UIMgr_UIViewHandler>();
        ui->AddComponent<UIMgr>()->_uiViewHandler = views;
        auto* panel = world.CreateObject("SpinProgress", ui)->AddComponent<SpinProgressPanelDouble>();
        progressBar = world.CreateObject("Bar", panel->gameObject())->AddComponent<ProgressBarDouble>();
        barCollector = progressBar->gameObject()->AddComponent<BarCollectorDouble>();
        progressBar->collector = barCollector;
        panel->bar = progressBar;
        views->_uiContainer._inGameRoomSpinProgressUI = panel;
    }

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    void RunFor(float seconds, float dt = kFrame) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }

    // Steps until every reel holds its three final symbols in place; the frames it took, or -1.
    int StepUntilLanded(int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (AllLanded()) return frame;
        }
        return -1;
    }
    bool AllLanded() const {
        for (SlotMachine* reel : reels)
            if (!Landed(*reel)) return false;
        return true;
    }
    static bool Landed(const SlotMachine& reel) {
        int arrived = 0;
        for (SlotMachine_Slot* slot : reel._curSlotContainer) arrived += slot->isLast3() && slot->isArrived();
        return arrived == 3;
    }

    void SpinAll() {
        for (SlotMachine* reel : reels) reel->Spin();
    }
    void StopAll() {
        for (SlotMachine* reel : reels) reel->Stop();
    }
    // A whole spin: the reels start, the result's names go to them, they stop after a second
    // and land.
    void PlaySpin(const Reply& reply) {
        SpinAll();
        RunFor(1.0f);
        handler->PrepareLast3SlotIcons(reply);
        StopAll();
        ASSERT_GT(StepUntilLanded(), 0);
    }

    static Reply ReplyOf(const std::vector<std::vector<std::string>>& lines) {
        Reply reply;
        for (const auto& line : lines) reply.reel.push_back({line});
        return reply;
    }
    // Every reel showing the same line.
    static Reply Uniform(const std::vector<std::string>& line) {
        return ReplyOf(std::vector<std::vector<std::string>>(kReels, line));
    }

    Sprite Shown(int reel, int row) const {
        SlotMachine_Slot* slot = handler->GetSlotsByIndexs(reel, 2 - row);
        return slot != nullptr && slot->_spriteImg ? slot->_spriteImg->sprite : nullptr;
    }
    bool IsPlainSymbol(const Sprite& sprite) const {
        for (const Sprite& plain : theme->_slotSprites)
            if (plain == sprite) return true;
        return false;
    }

private:
    static Sprite Picture(const std::string& name) { return std::make_shared<quill::ui::Sprite>(name, quill::engine::Vec2{180, 160}); }
    static std::vector<SpriteFrame> Specials(const std::string& kind, int count) {
        std::vector<SpriteFrame> frames;
        for (int n = 1; n <= count; ++n) {
            const std::string name = kind + std::to_string(n);
            frames.push_back({Picture(name), {Picture(name + "_0"), Picture(name + "_1"), Picture(name + "_2")}});
        }
        return frames;
    }
    void DrawTheme() {
        for (int n = 1; n <= 9; ++n) theme->_slotSprites.push_back(Picture("symbol" + std::to_string(n)));
        theme->_scatterSprites = Specials("scatter", 12);
        theme->_wildSprites = Specials("wild", 2);
        theme->_bonusSprites = Specials("bonus", 1);
    }

    void BuildMachine() {
        auto* mgrObject = world.CreateObject("SlotMachineMgr");
        handler = mgrObject->AddComponent<SlotMachineMgr_SlotMachineHandler>();
        manual = mgrObject->AddComponent<SpinHandlerDouble>();
        autoSpin = mgrObject->AddComponent<AutoSpinHandlerDouble>();
        machine = mgrObject->AddComponent<SlotMachineMgr>();
        machine->_slotMachineHandler = handler;
        machine->_spinHandler = manual;
        machine->_autoSpinHandler = autoSpin;
        handler->_slotPrefab = BuildPrefab();
        auto* machines = world.CreateObject("SlotMachines");
        for (int i = 0; i < kReels; ++i) reels.push_back(BuildReel(*machines, i));
        for (SlotMachine* reel : reels) handler->_slotMachines.push_back(reel);
    }

    SlotMachine_Slot* BuildPrefab() {
        auto* object = world.CreateObject("SlotPrefab");
        auto* slot = object->AddComponent<SlotMachine_Slot>();
        slot->_spriteImg = object->AddComponent<quill::ui::Image>();
        slot->progressSymbolFx = world.CreateObject("ProgressSymbolFx", object);
        slot->jackpotSymbolFx = world.CreateObject("JackpotSymbolFx", object);
        slot->progressSymbolFx->SetActive(false);
        slot->jackpotSymbolFx->SetActive(false);
        auto* effect = world.CreateObject("ProgressBarEffect");
        effect->SetActive(false);
        slot->progressBarEffectPrefab = effect;
        object->SetActive(false);
        return slot;
    }

    SlotMachine* BuildReel(quill::engine::GameObject& parent, int index) {
        auto* object = world.CreateObject("SlotMachine_" + std::to_string(index), &parent);
        object->transform().localPosition = {-400.0f + 200.0f * static_cast<float>(index), 0, 0};
        auto* reel = object->AddComponent<SlotMachine>();
        reel->_startPt = {0, 480, 0};
        reel->_endPt = {0, -320, 0};
        reel->_endPt1 = {0, -160, 0};
        reel->_slotPrefabSize = {180, 160};
        reel->reservedInstanceCount = 7;
        reel->_attachParent = world.CreateObject("Strip", object);
        return reel;
    }
};

}  // namespace Quillamor::Mgrs::Testing

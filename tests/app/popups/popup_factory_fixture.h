#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "core/framework/callbacks.h"
#include "core/popups/popup_handler.h"
#include "core/ties/bonus_game_prefab_source.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "server/ties/slot_machine_state.h"
#include "tests/support/temp_folder.h"

namespace Quillamor::App::Testing {

// What the slot room would provide while a room is loaded: its machine's free-spin total and its
// theme's bonus-game template.
class SlotRoomDoubles : public quill::engine::Component,
                        public Quillamor::Mgrs::ISlotMachineState,
                        public Quillamor::Mgrs::IBonusGamePrefabSource {
    QUILL_COMPONENT(SlotRoomDoubles)
public:
    quill::data::Decimal accumulatedScatterAmount;
    std::shared_ptr<quill::engine::Template> bonusGamePrefab;

    bool IsFreeSpin() const override { return false; }
    bool IsScatterEffect() const override { return false; }
    quill::data::Decimal AccumulatedScatterAmount() const override { return accumulatedScatterAmount; }
    bool IsSpinningOrAutoSpinning() const override { return false; }
    std::shared_ptr<quill::engine::Template> UIBonusGamePrefab() const override { return bonusGamePrefab; }

protected:
    void Awake() override;
};

// The main scene (its popup handler, every template and the factory) with the game and player
// stores the factory reads, in a temporary data folder; the console is captured.
class PopupFactoryTest : public ::testing::Test {
protected:
    using PopUpUIType = Quillamor::Mgrs::PopUpUIType;

    quill::testing::TempFolder persistent;
    quill::engine::ConsoleCapture log;
    // What the main scene is built with; a fixture that talks to a server sets it before SetUp.
    MainSceneOptions sceneOptions;
    std::unique_ptr<quill::engine::World> world;
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = nullptr;
    Quillamor::Mgrs::GameMgr* gameMgr = nullptr;
    Quillamor::Mgrs::PlayerMgr* playerMgr = nullptr;
    // The close callbacks that ran, in order.
    std::vector<std::string> closed;

    void SetUp() override;
    void TearDown() override;

    // A close callback that notes `label` in `closed`.
    CB Closing(const std::string& label);
    // Requests the popup as nearly every caller does (no delay, no swap, no sync) and lets it open.
    void Open(PopUpUIType type, CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data = nullptr);
    void Step(int frames = 1);

    Quillamor::UIs::UIPopupBase* Shown() const { return popups->CurrentPopup(); }
    template <class TPopup>
    TPopup* ShownAs() const {
        return dynamic_cast<TPopup*>(Shown());
    }
    bool ShownUnder(quill::engine::ObjectRef holder) const;
    // Taps the shown popup's close button (the object at `path` under it); false when there is none
    // or the tap did not click it.
    bool TapClose(const char* path = "Window/Close");
    // The clips the one-shot effect source is playing.
    std::vector<std::string> EffectsPlaying() const;

    // The current spin result in the store: `payAmount`, the theme jackpot and the bonus game's
    // total (none when empty).
    std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> StoreSpinResult(const std::string& payAmount,
                                                                           const std::string& bonusTotal);

    SlotRoomDoubles* room = nullptr;

private:
    std::filesystem::path _previousFolder;
};

}  // namespace Quillamor::App::Testing

#include "app/room_visit.h"

#include <algorithm>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_load_scene.h"
#include "core/ui/ui_mgr.h"
#include "lobby/effects/resource_collect_manager.h"
#include "lobby/effects/resource_object.h"
#include "lobby/screen/ui_lobby.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "server/state/game_mgr.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace RoomVisit {

using Quillamor::Mgrs::GameMgr;

bool ChooseFirstCasino() {
    auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    if (rooms == nullptr || rooms->_casinoNRoomInfo == nullptr || rooms->_casinoNRoomInfo->casinos.empty()) return false;
    quill::data::TryParse(rooms->_casinoNRoomInfo->casinos.front().casinoId, rooms->_selectedCasinoId);
    return true;
}

bool FetchChosenCasinoBundle(CBWithFloatNBool onProgress) {
    auto* bundles = GameMgr::Find(&GameMgr::_assetBundleInfoHandler);
    auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    auto* cache = Quillamor::Mgrs::AssetBundleMgr::instance();
    if (bundles == nullptr || rooms == nullptr || cache == nullptr || !cache->_casinoABHandler) return false;
    const int32_t casino = rooms->_selectedCasinoId;
    return cache->_casinoABHandler->GetAssetBundle(bundles->GetCasinoAssetBundleRelativePath(casino),
                                                   bundles->GetCasinoAssetBundleLocalFullPath(casino), std::move(onProgress));
}

Quillamor::Events::EventUILobbySlotMachineBtn* FirstUnlockedTile(quill::engine::World& world) {
    auto* lobby = world.FindObjectOfType<Quillamor::UIs::UILobby>();
    if (lobby == nullptr) return nullptr;
    for (auto* row : {lobby->_basicGameSlotMachineGenerator.Get(), lobby->_normalGameSlotMachineGenerator.Get()}) {
        if (row == nullptr) continue;
        for (const auto& tile : row->Tiles())
            if (tile && !tile->islocked) return tile.Get();
    }
    return nullptr;
}

void OpenRoomChoice() {
    if (auto* ui = Quillamor::Mgrs::UIMgr::instance())
        ui->_uiPopupHandler->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::SelectGameLevel, {}, nullptr, 0, false, false);
}

Quillamor::UIs::UIPopupSelectGameLevel* ShownRoomChoice() {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    return ui != nullptr ? dynamic_cast<Quillamor::UIs::UIPopupSelectGameLevel*>(ui->_uiPopupHandler->CurrentPopup()) : nullptr;
}

std::vector<Quillamor::Events::EventUIPopupSelectGameLevelBtn*> RoomButtons(const Quillamor::UIs::UIPopupSelectGameLevel& popup) {
    std::vector<Quillamor::Events::EventUIPopupSelectGameLevelBtn*> buttons;
    for (const auto& button : popup._gameLvBtnPool)
        if (button) buttons.push_back(button.Get());
    return buttons;
}

Quillamor::Events::EventUIOverlayBarBackBtn* BackButton(quill::engine::World& world) {
    return world.FindObjectOfType<Quillamor::Events::EventUIOverlayBarBackBtn>();
}

bool Ended(const quill::engine::Ref<Quillamor::Task::Task>& last) { return !last || last->_isDone; }

std::vector<std::string> QueueLabels(quill::engine::World& world, const std::string& name, quill::engine::Ref<Quillamor::Task::Task>& last) {
    std::vector<std::string> labels;
    for (auto* queue : world.FindObjectsOfType<Quillamor::Task::TaskQueue>()) {
        // Finished queues of that name stay as records; the one still running counts.
        if (queue->gameObject()->name() != name || queue->tasks().empty() || Ended(queue->tasks().back())) continue;
        for (const auto& task : queue->tasks()) labels.push_back(task ? task->gameObject()->name() : "(gone)");
        last = queue->tasks().back();
        return labels;
    }
    last = {};
    return labels;
}

bool InRoom(quill::engine::World& world) {
    return world.scenes().IsLoaded(Quillamor::Task::TaskUC_LoadScene::kRoomScene) && SlotMachineMgr::instance() != nullptr &&
           SlotMachineMgr::instance()->isInitialized();
}

bool CoinsFlyWithTheirAmount(quill::engine::World& world) {
    ResourceCollectManager* effect = ResourceCollectManager::instance();
    ResourceCollector* coinBox = effect != nullptr ? effect->coinsCollector.Get() : nullptr;
    if (coinBox == nullptr || !coinBox->amountDisplayPos) return false;
    auto shown = [](const quill::engine::Component* c) { return c->gameObject()->activeInHierarchy() && !c->gameObject()->destroying(); };
    const auto icons = world.FindObjectsOfType<ResourceObject>();
    const bool flying = std::any_of(icons.begin(), icons.end(), [&](const ResourceObject* icon) {
        return icon->collector.Get() == coinBox && shown(icon);
    });
    // The gain rises beside the coin box, where its amount text starts.
    const auto texts = world.FindObjectsOfType<quill::ui::Text>();
    return flying && std::any_of(texts.begin(), texts.end(), [&](const quill::ui::Text* text) {
               return text->gameObject()->name() == "amountText" && shown(text) &&
                      text->gameObject()->parent() == coinBox->amountDisplayPos->parent();
           });
}

}  // namespace RoomVisit

#include "lobby/popups/ui_popup_select_game_level.h"

#include "core/bundles/asset_bundle_mgr.h"
#include "core/bundles/game_config.h"
#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void UIPopupSelectGameLevel::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_gameLvBtnPool", _gameLvBtnPool);
    v("_gameLvBtnPrefab", _gameLvBtnPrefab);
    v("_jackpotText", _jackpotText);
    v("_slotIconImg", _slotIconImg);
    v("casinoID", casinoID);
    v("tx_lines", tx_lines);
}

void UIPopupSelectGameLevel::OnEnter(std::shared_ptr<Record> data) {
    GenericUIPopup::OnEnter(data);
    if (data == nullptr || data->_selectedCasinos == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "UIPopupSelectGameLevel: no casino to offer rooms of");
        return;
    }
    ShowCasino(*data->_selectedCasinos);
    AddRoomButtons(data, data->_selectedCasinos->rooms.size());
}

void UIPopupSelectGameLevel::OnExit() {
    GenericUIPopup::OnExit();
    if (_jackpotText) _jackpotText->CleanUp();
    for (const auto& button : _gameLvBtnPool)
        if (button) button->CleanUp();
}

void UIPopupSelectGameLevel::ShowCasino(const Quillamor::API::AllCasinoNRoomReply::Casinos& casino) {
    if (_jackpotText) _jackpotText->Init(casino.casinoId);
    casinoID = casino.casinoId;
    if (_slotIconImg) {
        Quillamor::Mgrs::AssetBundleMgr* bundles = Quillamor::Mgrs::AssetBundleMgr::instance();
        std::shared_ptr<GameConfig> config = bundles != nullptr ? bundles->GetGameConfigAB() : nullptr;
        _slotIconImg->sprite = config != nullptr ? config->getIconByID(casinoID) : nullptr;
    }
    // Server text: the label shows it as sent, its rich text off in the template.
    if (tx_lines) tx_lines->text = casino.casinoMaxBetPayLine + " LINES";
}

// The room buttons close the popup through a record of their own, so the caller's close callback
// runs once, as the popup closes, whichever way it closes.
void UIPopupSelectGameLevel::AddRoomButtons(const std::shared_ptr<Record>& record, size_t roomCount) {
    if (!_gameLvBtnPrefab) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "UIPopupSelectGameLevel: no room-button template");
        return;
    }
    auto forButtons = std::make_shared<Record>(*record);
    forButtons->_confirmDelegate = quill::engine::Callback<>::Method<GenericUIPopup>(this, &GenericUIPopup::ManuallyClose);
    quill::engine::GameObject& prefab = *_gameLvBtnPrefab->gameObject();
    for (size_t room = 0; room < roomCount; ++room) {
        quill::engine::GameObject* copy = world().Instantiate(prefab, prefab.parent());
        auto* button = copy->GetComponent<Quillamor::Events::EventUIPopupSelectGameLevelBtn>();
        button->_roomIndex = static_cast<int32_t>(room);
        button->Init(forButtons);
        copy->SetActive(true);
        _gameLvBtnPool.push_back(button);
    }
}

}  // namespace Quillamor::UIs

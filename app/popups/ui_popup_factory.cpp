#include "app/popups/ui_popup_factory.h"

#include <array>
#include <span>

#include "app/popups/feature_rows.h"
#include "app/popups/lobby_rows.h"
#include "app/popups/slot_room_rows.h"
#include "core/framework/provided.h"

namespace Quillamor::App {

namespace {

PopupRow RowOf(Quillamor::Mgrs::PopUpUIType type) {
    const std::array tables{SlotRoomPopupRows(), LobbyPopupRows(),   StorePopupRows(),
                            RewardPopupRows(),   ProfilePopupRows(), SocialPopupRows(),
                            PromotionPopupRows()};
    for (std::span<const PopupRowEntry> table : tables)
        for (const PopupRowEntry& entry : table)
            if (entry.type == type) return entry.row;
    return nullptr;
}

}  // namespace

Quillamor::UIs::UIPopupBase* UIPopupFactory::CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Quillamor::Mgrs::PopUpUIType popupUIType,
                                              CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data) {
    PopupRow row = RowOf(popupUIType);
    if (row == nullptr) return nullptr;
    PopupRequest request{handler, std::move(closePopupCB), std::move(data)};
    return row(request);
}

void UIPopupFactory::Awake() { Quillamor::Frameworks::Provide<Quillamor::Mgrs::IUIPopupFactory>(this); }

}  // namespace Quillamor::App

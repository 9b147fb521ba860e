/*
 * Turns a popup type into an open popup by finding the type's function in the feature tables and
 * calling it with the request.
 */
#include "app/popups/ui_popup_factory.h"

#include <array>
#include <span>

#include "app/popups/feature_rows.h"
#include "app/popups/lobby_rows.h"
#include "app/popups/slot_room_rows.h"
#include "core/framework/provided.h"

namespace Quillamor::App {

namespace {

PopupRow RowOf(Mgrs::PopUpUIType type) {
    const std::array tables{SlotRoomPopupRows(), LobbyPopupRows(),   StorePopupRows(),
                            RewardPopupRows(),   ProfilePopupRows(), SocialPopupRows(),
                            PromotionPopupRows()};
    // Tables are searched in the order listed above and the first match wins, so a type should
    // appear in one table.
    for (std::span<const PopupRowEntry> table : tables)
        for (const PopupRowEntry& entry : table)
            if (entry.type == type) return entry.row;
    return nullptr;
}

}  // namespace

UIs::UIPopupBase* UIPopupFactory::CreatePopup(Mgrs::UIMgr_UIPopupHandler& handler, Mgrs::PopUpUIType popupUIType,
                                              CB closePopupCB, std::shared_ptr<Data::DataNode> data) {
    PopupRow row = RowOf(popupUIType);
    if (row == nullptr) return nullptr;
    // The request lives until the row returns, so a row must not keep a reference to it.
    PopupRequest request{handler, std::move(closePopupCB), std::move(data)};
    return row(request);
}

void UIPopupFactory::Awake() { Frameworks::Provide<Mgrs::IUIPopupFactory>(this); }

}  // namespace Quillamor::App

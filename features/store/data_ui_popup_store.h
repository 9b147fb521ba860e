#pragma once

#include <memory>
#include <string>

#include "core/popups/data_ui_popup_msg.h"
#include "features/store/ui_popup_store_tab.h"
#include "server/records/game_product_reply.h"
#include "server/records/player_data.h"

namespace Quillamor::Data::UIPopups {

// What the store opens on: the tab, the catalogue and the player, both as the stores hold them.
class DataUIPopupStore : public DataUIPopupMsg {
public:
    using StoreTab = Quillamor::UIs::UIPopupStoreTab;

    StoreTab _selectedTab{};
    std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> _gameProductInfo;
    std::shared_ptr<PlayerData> _playerInfo;
    std::string _curVipAmt;
    std::string _nextVipAmt;
    std::string _curOverallVipAmt;
};

}  // namespace Quillamor::Data::UIPopups

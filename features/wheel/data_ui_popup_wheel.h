#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "features/wheel/ui_popup_wheel_mode.h"
#include "features/wheel/wheel_popup_resources.h"
#include "server/records/game_product_reply.h"
#include "server/records/player_data.h"
#include "server/records/player_inbox_reply.h"
#include "server/records/promotion_info_reply.h"

namespace Quillamor::Data::UIPopups {

// What the wheel runs on, by mode: the free spins of the inbox and the player (free and paid), the
// double-up product sold for a paid spin, the promotion's spin (event) or the spin-progress
// wheel's spin and look (progress-bar result). The server records are the stores' own.
class DataUIPopupWheel : public DataUIPopupMsg {
public:
    using Mode = Quillamor::UIs::UIPopupWheelMode;

    std::shared_ptr<Quillamor::API::PlayerInboxReply::Roulette> _rouletteInfo;
    std::shared_ptr<PlayerData> _playerInfo;
    std::shared_ptr<Quillamor::API::GameProductReply::IAPInfo> iAPInfo;  // null: nothing to sell
    Mode mode{};
    std::shared_ptr<Quillamor::API::PromotionInfoReply::PromotionBasicDetail> roulettePromotionDetail;
    std::shared_ptr<Quillamor::API::PlayerInboxReply::RouletteList> progressBarRouletteData;
    Quillamor::UIs::WheelPopupResources progressBarWheelRes;
};

}  // namespace Quillamor::Data::UIPopups

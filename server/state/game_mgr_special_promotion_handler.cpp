#include "server/state/game_mgr_special_promotion_handler.h"

#include <utility>

#include "core/debug/game_log.h"
#include "server/state/countdown_clocks.h"

namespace Quillamor::Mgrs {

void GameMgr_SpecialPromotionHandler::InitSpecialPromotionInfo(
    std::shared_ptr<Quillamor::API::SpecialPromotionReply::ResponseData> reply) {
    if (reply == nullptr) {
        GameLogWarning(DebugMsgCategory::GameInfo, "Special sale without a record: the last one stays");
        return;
    }
    _specialPromotionlInfo = std::move(reply);
    StoreCurrentDateTime();
    SetSpecialSaleStatus();
    _isInitized = true;
}

void GameMgr_SpecialPromotionHandler::StoreCurrentDateTime() {
    _countDownConfig = CountDownConfig::At(CountdownClocks::Of(world()).UtcNow(), _specialPromotionlInfo->sysDate,
                                           _specialPromotionlInfo->special.endDate, "Special sale");
}

void GameMgr_SpecialPromotionHandler::SetSpecialSaleStatus() {
    const bool onSale = !_specialPromotionlInfo->special.id.empty() && _countDownConfig.Span() > 0;
    _spStatus = onSale ? SpecialPromotionStatus::SpecialSale : SpecialPromotionStatus::Normal;
    _statusUpdateCB(_spStatus);
}

void GameMgr_SpecialPromotionHandler::Update() {
    if (!_isInitized || _spStatus != SpecialPromotionStatus::SpecialSale) return;
    const int64_t remaining = _countDownConfig.Remaining(CountdownClocks::Of(world()).UtcNow());
    if (remaining <= 0) return EndSpecialSale();
    _countDownCB(CountdownText(remaining), true);
    _countDownCBWithIntArry(CountdownNumbers(remaining), true);
}

void GameMgr_SpecialPromotionHandler::EndSpecialSale() {
    _spStatus = SpecialPromotionStatus::Normal;
    _statusUpdateCB(_spStatus);
    _countDownCB(std::string(), false);
    _countDownCBWithIntArry({}, false);
}

}  // namespace Quillamor::Mgrs

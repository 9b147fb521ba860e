#include "server/state/game_mgr_casino_room_slot_bet_handler.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/data/try_parse.h"
#include "server/state/slot_result_receiver.h"

namespace Quillamor::Mgrs {

namespace {

quill::data::Decimal AmountOf(const std::string& text) {
    quill::data::Decimal amount;
    quill::data::TryParse(text, amount);
    return amount;
}

}  // namespace

void GameMgr_CasinoRoomSlotBetHandler::InitSlotGame(std::shared_ptr<API::APIPostCreateSlotBetResponseData> reply) {
    if (reply == nullptr) return;
    _lastSlotGameInfo = std::move(_curSlotGameInfo);
    _curSlotGameInfo = reply;
    _hasThemeJackpot = reply->themeJackpot.number != "-1" && reply->themeJackpot.amount != "-1";
    if (auto* machine = Frameworks::Provided<ISlotResultReceiver>()) {
        machine->StopSpin(std::move(reply));
    } else {
        GameLogWarning(DebugMsgCategory::GameInfo, "Spin result kept, but no slot machine is in the scene to stop");
    }
}

quill::data::Decimal GameMgr_CasinoRoomSlotBetHandler::GetCurTotalWinAmount() const {
    if (_curSlotGameInfo == nullptr) return {};
    const auto& result = *_curSlotGameInfo;
    auto total = quill::data::Decimal::Add(AmountOf(result.payAmount), AmountOf(result.extraPayAmount));
    if (total) total = quill::data::Decimal::Add(*total, GetCurTotalBonusReward());
    return total.value_or(quill::data::Decimal::MaxValue());
}

quill::data::Decimal GameMgr_CasinoRoomSlotBetHandler::GetCurTotalBonusReward() const {
    if (_curSlotGameInfo == nullptr || !_curSlotGameInfo->bonus) return {};
    return AmountOf(_curSlotGameInfo->bonus->totalReward);
}

}  // namespace Quillamor::Mgrs

#include "server/state/game_mgr_casino_room_slot_bet_handler.h"

#include <initializer_list>
#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/data/try_parse.h"
#include "server/ties/slot_result_receiver.h"

namespace Quillamor::Mgrs {

namespace {

using quill::data::Decimal;

// The amount texts added up, each that does not parse as 0. Amounts this large are beyond what
// the server pays; should they overflow, the largest amount stands in and the log says so.
Decimal SumOfAmounts(std::initializer_list<const std::string*> texts) {
    Decimal total;
    for (const std::string* text : texts) {
        Decimal amount;
        quill::data::TryParse(*text, amount);
        const auto sum = Decimal::Add(total, amount);
        if (!sum) {
            GameLogError(DebugMsgCategory::GameInfo, "Spin result amounts overflow when added: " + *text);
            return Decimal::MaxValue();
        }
        total = *sum;
    }
    return total;
}

// Has static lifetime so that `BonusRewardOf` can return a reference even without a bonus game.
const std::string kNoAmount;

const std::string& BonusRewardOf(const Quillamor::API::CreateSlotBetReply::ResponseData& result) {
    return result.bonus ? result.bonus->totalReward : kNoAmount;
}

}  // namespace

void GameMgr_CasinoRoomSlotBetHandler::InitSlotGame(std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> reply) {
    if (reply == nullptr) return;
    _lastSlotGameInfo = std::move(_curSlotGameInfo);
    _curSlotGameInfo = reply;
    _hasThemeJackpot = reply->themeJackpot.number != "-1" && reply->themeJackpot.amount != "-1";
    if (auto* machine = Quillamor::Frameworks::Provided<ISlotResultReceiver>()) {
        machine->StopSpin(std::move(reply));
    } else {
        GameLogWarning(DebugMsgCategory::GameInfo, "Spin result kept, but no slot machine is in the scene to stop");
    }
}

Decimal GameMgr_CasinoRoomSlotBetHandler::GetCurTotalWinAmount() const {
    if (_curSlotGameInfo == nullptr) return {};
    const auto& result = *_curSlotGameInfo;
    // With "100", "20" and a bonus of "50" this gives 170, and the base total below gives 120.
    return SumOfAmounts({&result.payAmount, &result.extraPayAmount, &BonusRewardOf(result)});
}

Decimal GameMgr_CasinoRoomSlotBetHandler::GetCurTotalBaseWinAmount() const {
    if (_curSlotGameInfo == nullptr) return {};
    return SumOfAmounts({&_curSlotGameInfo->payAmount, &_curSlotGameInfo->extraPayAmount});
}

Decimal GameMgr_CasinoRoomSlotBetHandler::GetCurTotalBonusReward() const {
    if (_curSlotGameInfo == nullptr) return {};
    return SumOfAmounts({&BonusRewardOf(*_curSlotGameInfo)});
}

int32_t GameMgr_CasinoRoomSlotBetHandler::GetCurScatterCount() const {
    int32_t count = 0;
    // "3" gives 3, which passes the free-spin test of more than 2; "2" does not.
    if (_curSlotGameInfo != nullptr) quill::data::TryParse(_curSlotGameInfo->freeSpin, count);
    return count;
}

}  // namespace Quillamor::Mgrs

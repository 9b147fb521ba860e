#include "server/state/game_mgr_casino_room_slot_bet_handler.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/state/slot_result_receiver.h"

namespace Quillamor::Mgrs {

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

}  // namespace Quillamor::Mgrs

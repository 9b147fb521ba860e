#include "server/state/game_mgr_mega_jackpot_handler.h"

#include "core/debug/game_log.h"
#include "platform/data/try_parse.h"
#include "server/state/general_number_text.h"

namespace Quillamor::Mgrs {

void GameMgr_MegaJackpotHandler::InitMegaJackpotInfo(std::shared_ptr<MegaJackpotData> data) {
    if (data == nullptr) {
        GameLogWarning(DebugMsgCategory::GameInfo, "Mega jackpot push without a record: the last amount stays");
        return;
    }
    _megaJackpotInfo = std::move(data);
    _isInitized = true;
    RefreshMegaJackpotAmt();
}

void GameMgr_MegaJackpotHandler::AddUpdateMegaJackpotCB(const Observer& observer) {
    _megaJackpotUpdateCB += observer;
    observer(GeneralNumberText(currentAmount));
}

void GameMgr_MegaJackpotHandler::RefreshMegaJackpotAmt() {
    if (!_isInitized || _megaJackpotUpdateCB.empty()) return;
    quill::data::TryParse(_megaJackpotInfo->megaJackpotAmt, currentAmount);
    _megaJackpotUpdateCB(GeneralNumberText(currentAmount));
}

}  // namespace Quillamor::Mgrs

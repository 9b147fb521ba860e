#include "server/state/game_mgr_mega_jackpot_handler.h"

#include "core/debug/game_log.h"
#include "platform/data/general_number_text.h"
#include "platform/data/try_parse.h"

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
    if (_megaJackpotUpdateCB.empty()) ParseStoredAmount();
    _megaJackpotUpdateCB += observer;
    observer(quill::data::GeneralNumberText(currentAmount));
}

void GameMgr_MegaJackpotHandler::RefreshMegaJackpotAmt() {
    if (!_isInitized || _megaJackpotUpdateCB.empty()) return;
    ParseStoredAmount();
    _megaJackpotUpdateCB(quill::data::GeneralNumberText(currentAmount));
}

void GameMgr_MegaJackpotHandler::ParseStoredAmount() {
    if (_isInitized) quill::data::TryParse(_megaJackpotInfo->megaJackpotAmt, currentAmount);
}

}  // namespace Quillamor::Mgrs

#include "app/popups/weekly_jackpot_result_opener.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ui/ui_mgr.h"
#include "server/records/weekly_jackpot_result.h"
#include "slot_room/popups/data_ui_popup_weekly_jacpot.h"

namespace Quillamor::App {

void WeeklyJackpotResultOpener::Awake() {
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::IWeeklyJackpotResultPopup>(this);
}

void WeeklyJackpotResultOpener::OpenWeeklyJackpotResult(const WeeklyJackpotResult& result) {
    using Quillamor::Mgrs::DebugMsgCategory;
    Quillamor::Mgrs::UIMgr* uiMgr = Quillamor::Mgrs::UIMgr::instance();
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = uiMgr != nullptr ? uiMgr->_uiPopupHandler.Get() : nullptr;
    if (popups == nullptr) {
        return Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "No popup handler to show the weekly-jackpot result");
    }
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupWeeklyJacpot>();
    record->playerGiftId = result.playerGiftId;
    record->rank = result.rank;
    record->amount = result.amount;
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, CB(), record, 0, false, false);
}

}  // namespace Quillamor::App

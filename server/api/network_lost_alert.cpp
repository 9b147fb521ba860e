#include "server/api/network_lost_alert.h"

#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"

namespace Quillamor::API {

std::shared_ptr<NetworkLostAlert::Record> NetworkLostAlert::Open(Record::ClosedDelegate onClosed, CB closePopupCB) {
    Quillamor::Mgrs::UIMgr* uiMgr = Quillamor::Mgrs::UIMgr::instance();
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = uiMgr != nullptr ? uiMgr->_uiPopupHandler.Get() : nullptr;
    if (popups == nullptr) {
        quill::engine::Console::Error("Network Lost: no popup handler in this scene to ask the player");
        closePopupCB();
        return nullptr;
    }
    using ButtonType = Quillamor::Events::EventGameButton::ButtonType;
    const quill::engine::Color black{0, 0, 0, 1};
    auto alert = std::make_shared<Record>();
    alert->_displayType = Record::DisplayType::SysMsg;
    alert->_mode = Record::ButtonMode::Confirm;
    alert->_title = kTitle;
    alert->_content = kContent;
    alert->btnDataList = std::vector<Record::ButtonData>{{"Cancel", black, nullptr, ButtonType::cancel},
                                                         {"Retry", black, nullptr, ButtonType::confirm}};
    alert->onClosed = std::move(onClosed);
    uiMgr->ToggleEachUILayerInteraction(uiMgr->_uiLayer3.Get(), false);
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, std::move(closePopupCB), alert, 0, false, false);
    return alert;
}

}  // namespace Quillamor::API

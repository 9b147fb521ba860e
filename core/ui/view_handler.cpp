#include "core/ui/view_handler.h"

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {

using Quillamor::UIs::UIView;

void UIMgr_UIViewHandler::UIContainer::Fields(quill::engine::FieldVisitor& v) {
    v("_commonUI", _commonUI);
    v("_companyLogoUI", _companyLogoUI);
    v("_mainUI", _mainUI);
    v("_lobbyUI", _lobbyUI);
    v("_overlayBarUI", _overlayBarUI);
    v("_fadingUI", _fadingUI);
    v("_emptyUI", _emptyUI);
    v("_loadingUI", _loadingUI);
    v("_inGameJackpotNRankingUI", _inGameJackpotNRankingUI);
    v("_inGameRoomThemeJackpotUI", _inGameRoomThemeJackpotUI);
    v("_inGameRoomSpinProgressUI", _inGameRoomSpinProgressUI);
}

void UIMgr_UIViewHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_uiContainer", _uiContainer);
    v("_currViewObj", _currViewObj);
    v("_currViewType", _currViewType);
    v("_inGameJackPotAttachmentPt1", _inGameJackPotAttachmentPt1);
    v("_inGameJackPotAttachmentPt2", _inGameJackPotAttachmentPt2);
}

void UIMgr_UIViewHandler::GoToCorrespondingUI(UIViewType uiType, std::shared_ptr<Quillamor::Data::DataNode> data) {
    if (uiType == _currViewType) return;
    UIViewType oldType = _currViewType;
    _currViewType = uiType;
    SetCurrentView(getCorrespondingUI(uiType), std::move(data));
    Quillamor::UIs::OverlayBarView* overlayBar = _uiContainer._overlayBarUI.Get();
    if (overlayBar == nullptr) return;
    if (uiType == UIViewType::UILobby) {
        if (!overlayBar->gameObject()->activeSelf()) overlayBar->gameObject()->SetActive(true);
        overlayBar->reset();
        overlayBar->playEntry();
    } else if (oldType == UIViewType::UILobby) {
        overlayBar->playExit();
    }
}

void UIMgr_UIViewHandler::SetCurrentView(UIView* curObj, std::shared_ptr<Quillamor::Data::DataNode> data) {
    UIView* current = _currViewObj.Get();
    if (curObj != nullptr && curObj != current && current != nullptr) current->Exit();
    if (curObj == nullptr) return;
    curObj->gameObject()->SetActive(true);
    curObj->OnEnter(std::move(data));
    _currViewObj = curObj;
}

UIView* UIMgr_UIViewHandler::getCorrespondingUI(UIViewType uiType) {
    switch (uiType) {
        case UIViewType::UICompanyLogo: return _uiContainer._companyLogoUI.Get();
        case UIViewType::UIMain:
            if (Quillamor::UIs::LoginScreenView* loginScreen = _uiContainer._mainUI.Get()) loginScreen->reset();
            if (Quillamor::UIs::OverlayBarView* overlayBar = _uiContainer._overlayBarUI.Get()) overlayBar->reset();
            return _uiContainer._mainUI.Get();
        case UIViewType::UILobby: return _uiContainer._lobbyUI.Get();
        case UIViewType::UIOverlayBar: return _uiContainer._overlayBarUI.Get();
        case UIViewType::UIFading: return _uiContainer._fadingUI.Get();
        case UIViewType::UIEmpty: return _uiContainer._emptyUI.Get();
        case UIViewType::UILoading: return _uiContainer._loadingUI.Get();
        case UIViewType::None:
        case UIViewType::UIPopupHolder:
        case UIViewType::UIInGameJackpotNRanking: return nullptr;
    }
    return nullptr;
}

void UIMgr_UIViewHandler::OperateUIFading(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> fadingUIData) {
    if (!fadingUIData) {
        quill::engine::Console::Error("UIMgr_UIViewHandler: a fade request without its record is ignored");
        return;
    }
    Quillamor::UIs::UIFading* fading = _uiContainer._fadingUI.Get();
    if (fading == nullptr) {
        // Without the fading view nothing would ever end the request; end it now.
        quill::engine::Console::Error("UIMgr_UIViewHandler: no fading view; the fade ends at once");
        fadingUIData->EndAtOnce();
        return;
    }
    // Its machine runs only while its object is active.
    fading->gameObject()->SetActive(true);
    fading->OnEnter(std::move(fadingUIData));
}

}  // namespace Quillamor::Mgrs

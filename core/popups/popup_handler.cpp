#include "core/popups/popup_handler.h"

#include <algorithm>
#include <string>

#include "core/audio/audio_mgr.h"
#include "core/framework/provided.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/instantiate_popup.h"
#include "core/popups/ui_popup_error.h"
#include "core/popups/ui_popup_msg.h"
#include "core/ties/ui_popup_factory.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {

using quill::engine::Ref;
using Quillamor::UIs::UIPopupBase;

namespace {

constexpr float kAmbienceUnderSystemPopup = 0.3f;
constexpr float kAmbienceWithoutSystemPopup = 1.0f;
constexpr float kAmbienceFadeSeconds = 0.5f;

// Removes the popup's entries; how many there were.
size_t RemoveFrom(std::vector<Ref<UIPopupBase>>& popups, UIPopupBase* popup) {
    return std::erase_if(popups, [popup](const Ref<UIPopupBase>& open) { return open.Get() == popup; });
}

}  // namespace

void UIMgr_UIPopupHandler::CreateUIPopup(PopUpUIType popupUIType, CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data,
                                         float delayTime, bool isSwap, bool canSync) {
    StartRoutine(
        CreateUIPopupRoutine(popupUIType, std::move(closePopupCB), std::move(data), delayTime, isSwap, canSync));
}

quill::engine::Routine UIMgr_UIPopupHandler::CreateUIPopupRoutine(PopUpUIType popupUIType, CB closePopupCB,
                                                                  std::shared_ptr<Quillamor::Data::DataNode> data, float delayTime,
                                                                  bool isSwap, bool canSync) {
    co_await quill::engine::WaitForSeconds{delayTime};
    if (isSwap && hasPopup) {
        if (UIPopupBase* current = currentPopup.Get()) current->OnExit();
    }
    if (!canSync) {
        // Opening sets `hasPopup` at once, so of the requests waiting here only the first one
        // resumed in a frame opens.
        while (hasPopup) co_await quill::engine::EndOfFrame{};
    }
    CreateUIPopupOperation(popupUIType, std::move(closePopupCB), std::move(data));
}

UIPopupBase* UIMgr_UIPopupHandler::CreateUIPopupOperation(PopUpUIType popupUIType, CB closePopupCB,
                                                          std::shared_ptr<Quillamor::Data::DataNode> data) {
    UIPopupBase* popup = nullptr;
    if (popupUIType == PopUpUIType::Alert) {
        popup = CreateAlertPopup(std::move(closePopupCB), std::move(data));
    } else if (IUIPopupFactory* factory = Quillamor::Frameworks::Provided<IUIPopupFactory>()) {
        popup = factory->CreatePopup(*this, popupUIType, std::move(closePopupCB), std::move(data));
    } else {
        quill::engine::Console::Error("UIMgr_UIPopupHandler: no popup factory is registered; popup type " +
                                      std::to_string(static_cast<int>(popupUIType)) + " opens nothing");
    }
    if (popup != nullptr) RegisterPopup(*popup);
    return popup;
}

// The caller's record must be an alert record; the popup's close runs the record's own callback,
// then the request's.
UIPopupBase* UIMgr_UIPopupHandler::CreateAlertPopup(CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data) {
    auto info = std::dynamic_pointer_cast<Quillamor::Data::UIPopups::DataUIPopupAlertInfo>(data);
    if (!info) return nullptr;
    auto* alert =
        InstantiatePopup<Quillamor::UIs::UIPopupError>(_popupUIPrefabContainer._popupUIErrorPrefab, _popupUISystemHolder.Get());
    if (alert == nullptr) return nullptr;
    info->_confirmDelegate += closePopupCB;
    alert->OnEnter(info);
    return alert;
}

void UIMgr_UIPopupHandler::RegisterPopup(UIPopupBase& popup) {
    // Only a direct child of the in-game holder counts as in-game. When that holder is unset, the
    // popup goes to the system list.
    const bool inGame = _popupUIInGameHolder && popup.gameObject()->parent() == _popupUIInGameHolder.Get();
    (inGame ? _curInGamePopups : _curSystemPopups).emplace_back(&popup);
    // The popup must be listed first: the clean-up switches input off when it counts exactly one.
    OnOpenPopupCleanUp();
    currentPopup = &popup;
    hasPopup = true;
}

void UIMgr_UIPopupHandler::RemoveCaschePopup(UIPopupBase* popup) {
    // A popup found in neither list, such as the test message, leaves `hasPopup` alone, but the
    // clean-up below still runs.
    for (auto* list : {&_curInGamePopups, &_curSystemPopups})
        if (RemoveFrom(*list, popup) > 0) hasPopup = false;
    OnClosePopupCleanUp();
}

void UIMgr_UIPopupHandler::closeAllPopup() {
    // Works on a copy because a closing popup is removed from the lists during the loop. Popups
    // opened by a close callback are not in the copy and stay open.
    std::vector<Ref<UIPopupBase>> open = _curInGamePopups;
    open.insert(open.end(), _curSystemPopups.begin(), _curSystemPopups.end());
    for (const Ref<UIPopupBase>& popup : open)
        if (popup) popup->OnExit();
    // Repeated here so that input and ambience are also set when no popup was open.
    OnClosePopupCleanUp();
}

int UIMgr_UIPopupHandler::GetCurPopupCount() const {
    return static_cast<int>(_curInGamePopups.size() + _curSystemPopups.size());
}

void UIMgr_UIPopupHandler::CreateUIPopupMsg() {
    auto* popup =
        InstantiatePopup<Quillamor::UIs::UIPopupMsg>(_popupUIPrefabContainer._popupUIMsgPrefab, _popupUISystemHolder.Get());
    if (popup == nullptr) return;
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupMsg>();
    record->_popupMsg = "This is a popupMsg";
    popup->OnEnter(record);
}

void UIMgr_UIPopupHandler::OnOpenPopupCleanUp() {
    // Only the step from none to one switches input off; a second popup makes the count 2 and
    // changes nothing here.
    if (GetCurPopupCount() == 1) ToggleScreenInput(false);
    AdjustBGMSoundDuringSystemPopupshowing();
}

void UIMgr_UIPopupHandler::OnClosePopupCleanUp() {
    // Closing one of two popups leaves a count of 1, so input stays off and `currentPopup` is not
    // reset until the last one goes.
    if (GetCurPopupCount() == 0) {
        ToggleScreenInput(true);
        currentPopup = {};
    }
    AdjustBGMSoundDuringSystemPopupshowing();
}

// Only system popups lower the ambience; the music is left alone.
void UIMgr_UIPopupHandler::AdjustBGMSoundDuringSystemPopupshowing() {
    AudioMgr* audio = AudioMgr::instance();
    AudioMgr_BGMHandler* music = audio != nullptr ? audio->_bgmHandler.Get() : nullptr;
    // Without an audio manager or its music handler the volume is left as it is.
    if (music == nullptr) return;
    // One in-game popup and no system popup gives 1.0; adding a system popup fades to 0.3 over
    // half a second.
    music->SetBGMNAmbientVolume(_curSystemPopups.empty() ? kAmbienceWithoutSystemPopup : kAmbienceUnderSystemPopup,
                                kAmbienceFadeSeconds);
}

void UIMgr_UIPopupHandler::ToggleScreenInput(bool isOn) {
    UIMgr* ui = UIMgr::instance();
    if (ui == nullptr) {
        quill::engine::Console::Error("UIMgr_UIPopupHandler: no UIMgr to switch the screens' input");
        return;
    }
    ui->ToggleEachUILayerInteraction(ui->_uiLayer1.Get(), isOn);
    ui->ToggleEachUILayerInteraction(ui->_uiLayer2.Get(), isOn);
}

// Only the holders and the templates are visited; the lists, `currentPopup` and `hasPopup` are
// running state and start empty.
void UIMgr_UIPopupHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_popupUIInGameHolder", _popupUIInGameHolder);
    v("_popupUISystemHolder", _popupUISystemHolder);
    v("_popupUIPrefabContainer", _popupUIPrefabContainer);
}

}  // namespace Quillamor::Mgrs

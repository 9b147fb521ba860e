#include "slot_room/buttons/event_ui_game_slot_spin_btn.h"

#include <string>

#include "core/buttons/engine_button.h"
#include "core/debug/game_log.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/engine/game_object.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace Quillamor::Events {

namespace {

using State = EventUIGameSlotSpinBtn::SpinBtnState;
using Quillamor::Mgrs::DebugMsgCategory;

const char* StateName(State state) {
    switch (state) {
        case State::None: return "None";
        case State::SpinStart: return "SpinStart";
        case State::SpinHold: return "SpinHold";
        case State::SpinStop: return "SpinStop";
        case State::AutoSpinStop: return "AutoSpinStop";
        case State::FreeSpinHold: return "FreeSpinHold";
    }
    return "None";
}

struct Effects {
    bool normal;
    bool freeSpin;
    bool autoSpin;
};

void Switch(const EventUIGameSlotSpinBtn::Objects& objects, bool isOn) {
    for (const auto& object : objects)
        if (object) object->SetActive(isOn);
}

Quillamor::Mgrs::UIMgr_UIViewHandler* Views() {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    return ui != nullptr ? ui->_uiViewHandler.Get() : nullptr;
}

int PopupCount() {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    return ui != nullptr && ui->_uiPopupHandler ? ui->_uiPopupHandler->GetCurPopupCount() : 0;
}

}  // namespace

void EventUIGameSlotSpinBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_holdToAutoSpinTime", _holdToAutoSpinTime);
    v("_autoSpinTableObj", _autoSpinTableObj);
    v("_btnImg", _btnImg);
    v("_spinSprite", _spinSprite);
    v("_spinHoldSprite", _spinHoldSprite);
    v("_spinStopSprite", _spinStopSprite);
    v("_freeSpinHoldSprite", _freeSpinHoldSprite);
    v("_holdTimeToShowImg", _holdTimeToShowImg);
    v("_remainCountingText", _remainCountingText);
    v("_remainCountingTextForFreeSpin", _remainCountingTextForFreeSpin);
    v("_normalSpinEffectObjs", _normalSpinEffectObjs);
    v("_freeSpinEffectObjs", _freeSpinEffectObjs);
    v("_autoSpinEffectObjs", _autoSpinEffectObjs);
}

void EventUIGameSlotSpinBtn::Start() {
    EventGameButton::Start();
    if (quill::ui::Button* button = EngineButtonOf(*this)) {
        button->onPointerDown += quill::engine::Callback<>::Method(this, &EventUIGameSlotSpinBtn::OnPointerDown);
        button->onPointerUp += quill::engine::Callback<>::Method(this, &EventUIGameSlotSpinBtn::OnPointerUp);
    }
    ClearRemaining();
}

void EventUIGameSlotSpinBtn::OnPointerDown() {
    _isPointerDown = true;
    _pointerDownTime = 0;
}

void EventUIGameSlotSpinBtn::OnPointerUp() {
    _isPointerDown = false;
    _pointerDownTime = 0;
}

void EventUIGameSlotSpinBtn::Update() {
    const SlotMachineMgr* machine = SlotMachineMgr::instance();
    if ((_autoSpinTableObj && _autoSpinTableObj->activeSelf()) || machine == nullptr) return;
    const SlotMachineMgr_ScatterHandler* scatter = machine->_scatterHandler.Get();
    const SlotMachineMgr_AutoSpinHandler* autoSpin = machine->_autoSpinHandler.Get();
    if (scatter != nullptr && scatter->_isFreeSpin) {
        SetBtnState(State::FreeSpinHold);
        if (_remainCountingTextForFreeSpin) _remainCountingTextForFreeSpin->SetCountingText(std::to_string(scatter->_scattersLeft), false, "");
    } else if (machine->_spinHandler && machine->_spinHandler->IsProcessingSpin()) {
        SetBtnState(State::SpinStop);
        ClearRemaining();
    } else if (autoSpin != nullptr && (autoSpin->IsProcessingSpin() || autoSpin->IsAutoSpinOn())) {
        ShowAutoSpinCount(autoSpin->_autoSpinTimes);
    } else if (autoSpin == nullptr || autoSpin->_autoSpinTimes == 0) {
        FollowPress();
    }
}

// Only a count still to play (or no limit) can be stopped; during the last auto spin the button
// shows the stop of a spin, and the bar stays darkened.
void EventUIGameSlotSpinBtn::ShowAutoSpinCount(int32_t autoSpinTimes) {
    SetBtnState(State::AutoSpinStop);
    const bool unchanged = _lastBtnState == State::AutoSpinStop;
    if (autoSpinTimes == SlotMachineMgr_AutoSpinHandler::kWithoutLimit) {
        ClearRemaining();
    } else if (autoSpinTimes > 0) {
        if (!_remainCountingText) return;
        if (unchanged) {
            _remainCountingText->SetCountingText(std::to_string(autoSpinTimes), false, "");
        } else {
            _remainCountingText->SetText(std::to_string(autoSpinTimes));
        }
    } else {
        SetBtnState(State::SpinStop);
        ClearRemaining();
    }
}

// A room without lines or bets to play leaves the button off.
void EventUIGameSlotSpinBtn::FollowPress() {
    SetBtnState(_pointerDownTime >= _holdTimeToShowImg ? State::SpinHold : State::SpinStart);
    const auto* bets = Quillamor::Mgrs::SlotMgr::Interaction();
    SetInteractable(bets != nullptr && bets->HasStake());
    ClearRemaining();
    if (!_isPointerDown) return;
    _pointerDownTime += world().clock().deltaTime;
    if (_pointerDownTime <= _holdToAutoSpinTime) return;
    if (_autoSpinTableObj) _autoSpinTableObj->SetActive(true);
    SetInteractable(false);
    SetBtnState(State::SpinHold);
}

void EventUIGameSlotSpinBtn::SetBtnState(SpinBtnState state) {
    if (state == _curBtnState) {
        _lastBtnState = state;
        return;
    }
    Quillamor::Mgrs::GameLog(DebugMsgCategory::UI,
                             std::string("Set Spin BTN stage from ") + StateName(_curBtnState) + " to " + StateName(state));
    _lastBtnState = _curBtnState;
    _curBtnState = state;
    Sprite picture;
    Effects effects{false, false, false};
    switch (state) {
        case State::SpinStart:
            picture = _spinSprite;
            effects.normal = true;
            if (auto* views = Views()) views->LightenButtons();
            break;
        case State::SpinHold:
        case State::SpinStop: picture = _spinHoldSprite; break;
        case State::AutoSpinStop:
            picture = _spinStopSprite;
            effects.autoSpin = true;
            if (auto* views = Views()) views->DarkenButtons();
            break;
        case State::FreeSpinHold:
            picture = _freeSpinHoldSprite;
            effects.freeSpin = true;
            break;
        case State::None: return;
    }
    if (_btnImg && picture) _btnImg->sprite = picture;
    ShowCounters(state == State::FreeSpinHold);
    Switch(_normalSpinEffectObjs, effects.normal);
    Switch(_freeSpinEffectObjs, effects.freeSpin);
    Switch(_autoSpinEffectObjs, effects.autoSpin);
}

void EventUIGameSlotSpinBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    switch (_curBtnState) {
        case State::SpinHold:
        case State::SpinStop:
        case State::FreeSpinHold: return;
        case State::AutoSpinStop: {
            Quillamor::Mgrs::GameLog(DebugMsgCategory::UI, "Try to stop auto spin");
            SlotMachineMgr* machine = SlotMachineMgr::instance();
            if (machine != nullptr && machine->_autoSpinHandler) machine->_autoSpinHandler->StopAutoSpin();
            return;
        }
        case State::None:
        case State::SpinStart: break;
    }
    auto* bets = Quillamor::Mgrs::SlotMgr::Interaction();
    if (bets == nullptr) return;
    if (bets->Coins() < bets->GetCurTotalBetCost()) {
        Quillamor::Mgrs::GameLog(DebugMsgCategory::GameInfo, "Not enough coins");
        bets->OnShortOfCoins();
        return;
    }
    SlotMachineMgr* machine = SlotMachineMgr::instance();
    if (_isPointerDown || PopupCount() > 0 || machine == nullptr || !machine->_spinHandler) return;
    machine->_spinHandler->BetAndSpin();
}

void EventUIGameSlotSpinBtn::SetInteractable(bool interactable) {
    if (quill::ui::Button* button = EngineButtonOf(*this)) button->interactable = interactable;
}

void EventUIGameSlotSpinBtn::ShowCounters(bool freeSpin) {
    if (_remainCountingText) _remainCountingText->gameObject()->SetActive(!freeSpin);
    if (_remainCountingTextForFreeSpin) _remainCountingTextForFreeSpin->gameObject()->SetActive(freeSpin);
}

void EventUIGameSlotSpinBtn::ClearRemaining() {
    if (_remainCountingText) _remainCountingText->ForceReset();
}

}  // namespace Quillamor::Events

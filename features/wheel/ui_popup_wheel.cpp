#include "features/wheel/ui_popup_wheel.h"

#include <string>

#include "core/audio/audio_mgr.h"
#include "core/buttons/event_game_button.h"
#include "core/debug/game_log.h"
#include "features/store/purchase_listeners.h"
#include "features/wheel/event_ui_popup_wheel_spin_btn.h"
#include "features/wheel/wheel_log.h"
#include "features/wheel/wheel_view.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "server/state/player_mgr.h"

namespace Quillamor::UIs {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;

constexpr float kBorderBlinkSeconds = 0.5f;
constexpr float kSpinByItselfSeconds = 1.0f;
constexpr float kEventWheelScale = 1.3f;

bool SpinsByItself(UIPopupWheelMode mode) { return mode == UIPopupWheelMode::Event || mode == UIPopupWheelMode::ProgressBarResult; }

// A UI object's place follows its anchored position, so the centre is set there.
void CentreWheel(quill::engine::GameObject& wheel) {
    if (auto* rect = wheel.GetComponent<quill::ui::RectTransform>()) rect->anchoredPosition = {0, 0};
    else wheel.transform().localPosition = {};
    wheel.transform().localScale = {kEventWheelScale, kEventWheelScale, 0};
}

template <class Button>
void ShowButton(const quill::engine::Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

template <class Button>
void SetCanClick(const quill::engine::Ref<Button>& button, bool canClick) {
    if (button) button->SetCanClick(canClick);
}

}  // namespace

void UIPopupWheel::OnEnter(std::shared_ptr<Record> record) {
    GenericUIPopup::OnEnter(record);
    const auto clicked = quill::engine::Callback<Quillamor::Events::EventGameButton*>::Method(this, &UIPopupWheel::btnClicked);
    if (_uiWheel.btn_claim) _uiWheel.btn_claim->OnClicked = clicked;
    if (_uiWheel.btn_switchWheel) {
        _uiWheel.btn_switchWheel->OnClicked = clicked;
        _uiWheel.btn_switchWheel->SetCanClick(true);
    }
    if (isfirst) ListenToSpinButton();
    StartRoutine(BorderBlink());
    currentSkin = freeRes;
    if (record && record->mode == Mode::ProgressBarResult) progressBarWheelRes = record->progressBarWheelRes;
    OnLocalEnter(std::move(record));
}

void UIPopupWheel::ListenToSpinButton() {
    if (_uiWheel._wheelSpinBtn && _uiWheel._wheelSpinBtn->iapButton) ListenToPurchases(*_uiWheel._wheelSpinBtn->iapButton.Get(), this);
}

void UIPopupWheel::OnLocalEnter(std::shared_ptr<Record> record) {
    Init(record);
    if (record && (record->mode == Mode::Free || record->mode == Mode::Paid)) InitInfoBoxTexts(record);
}

void UIPopupWheel::Init(std::shared_ptr<Record> record) {
    _data = record;
    const Mode recordMode = record ? record->mode : Mode::Free;
    if (recordMode == Mode::Free || recordMode == Mode::Paid) {
        if (_uiWheel._wheelSpinBtn) {
            auto button = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupWheelBtn>();
            button->_wheelPopupUI = this;
            button->_rouletteInfo = record->_rouletteInfo;
            button->iAPInfo = record->iAPInfo;
            button->clickedCallBack = quill::engine::Callback<>::Method(this, &UIPopupWheel::spinClicked);
            _uiWheel._wheelSpinBtn->Init(std::move(button));
        }
        const std::string amount = record->_rouletteInfo ? record->_rouletteInfo->amount : "";
        if (_freeSpinCountTxt) _freeSpinCountTxt->SetText(amount);
        if (!quill::data::TryParse(amount, _freeSpins)) _freeSpins = 0;
    }
    if (isfirst) changeMode(recordMode, false);
    if (_mode == Mode::Free && _freeSpins <= 0) changeMode(Mode::Paid, !isfirst);
    if (isfirst) ApplyStage();
    changeStage(Stage::WaitingSpin);
    isfirst = false;
}

void UIPopupWheel::InitInfoBoxTexts(const std::shared_ptr<Record>& record) {
    if (_uiInfoBox._totalClaimTxt) _uiInfoBox._totalClaimTxt->SetText("0");
    const std::string bonus = record && record->_playerInfo ? record->_playerInfo->rouletteBonus : "";
    if (_uiInfoBox._vipBonusTxt) _uiInfoBox._vipBonusTxt->text = "x" + bonus;
    if (_uiInfoBox._fbBonusTxt) _uiInfoBox._fbBonusTxt->text = "5000 x " + std::to_string(FacebookFriends());
}

void UIPopupWheel::changeMode(Mode mode, bool withAnimation) {
    Quillamor::Mgrs::GameLog(DebugMsgCategory::UI, "[Wheel] Change to " + std::string(WheelModeName(mode)) + " Mode");
    _mode = mode;
    ShowButton(_uiWheel.btn_switchWheel, mode == Mode::Free);
    ShowObject(_uiWheel.infoBoxObject, !SpinsByItself(mode));
    // A wheel that claims by itself offers no claim button, as it offers no close button.
    ShowButton(_uiWheel.btn_claim, !SpinsByItself(mode));
    if (SpinsByItself(mode)) {
        if (_uiWheel.wheelObject) CentreWheel(*_uiWheel.wheelObject.Get());
        for (const auto& close : _confirmButtons) ShowButton(close, false);
    }
    const WheelPopupResources& skin = mode == Mode::Free ? freeRes : mode == Mode::Paid ? paidRes : mode == Mode::Event ? eventRes : progressBarWheelRes;
    StartRoutine(changeSkin(skin, withAnimation));
}

quill::engine::Routine UIPopupWheel::changeSkin(WheelPopupResources skin, bool withAnimation) {
    WheelPopupResources previous = currentSkin;
    currentSkin = skin;
    if (withAnimation && _uiWheel.wheelObject) {
        quill::engine::GameObject* wheel = _uiWheel.wheelObject.Get();
        quill::tween::NewSequence()
            .Append(quill::tween::Scale(wheel, 0.5f, 0.08f).SetEase(quill::tween::Ease::InCirc))
            .Append(quill::tween::Scale(wheel, kEventWheelScale, 0.15f).SetEase(quill::tween::Ease::OutCirc))
            .AppendCallback(quill::engine::Callback<>::Bound(this, [this, previous] { ApplySkin(previous); }))
            .Append(quill::tween::Scale(wheel, 1.0f, 0.08f).SetEase(quill::tween::Ease::InCirc))
            .SetTarget(_uiWheel.wheelObject);
    } else {
        ApplySkin(previous);
    }
    BGMClip = skin._BGM;
    checkBGM();
    if (!SpinsByItself(_mode)) co_return;
    co_await quill::engine::WaitForSeconds{kSpinByItselfSeconds};
    spinClicked();
}

void UIPopupWheel::ApplySkin(const WheelPopupResources& previous) {
    if (_uiWheel._centerBgForRotation) _uiWheel._centerBgForRotation->sprite = currentSkin.img_center;
    if (_uiWheel._border) _uiWheel._border->sprite = currentSkin.img_ring_01;
    sp_border01 = currentSkin.img_ring_01;
    sp_border02 = currentSkin.img_ring_02;
    if (_uiWheel._wheelSpinBtn) _uiWheel._wheelSpinBtn->changeMode(_mode, currentSkin.img_spin_enable, currentSkin.img_spin_disable);
    for (const quill::engine::ObjectRef* effect : {&previous.bg_effect, &previous.onEnterEffect, &previous.afterSpinEffect}) ShowObject(*effect, false);
    ShowObject(currentSkin.bg_effect, true);
    ShowObject(currentSkin.onEnterEffect, true);
    ShowObject(currentSkin.afterSpinEffect, false);
}

void UIPopupWheel::changeStage(Stage stage) {
    if (stage == _stage) return;
    _stage = stage;
    if (stage == Stage::WaitingClaim) ++_stops;
    if (stage == Stage::WaitingSpin) _claiming = false;
    ApplyStage();
}

void UIPopupWheel::ApplyStage() {
    SetCanClick(_uiWheel._wheelSpinBtn, _stage == Stage::WaitingSpin && !SpinsByItself(_mode));
    ShowObject(currentSkin.afterSpinEffect, _stage == Stage::WaitingClaim);
    SetCanClick(_uiWheel.btn_claim, _stage == Stage::WaitingClaim);
    SetCanClick(_uiWheel.btn_switchWheel, _stage != Stage::WaitingRoll);
}

quill::engine::Routine UIPopupWheel::BorderBlink() {
    while (true) {
        co_await quill::engine::WaitForSeconds{kBorderBlinkSeconds};
        if (_uiWheel._border) _uiWheel._border->sprite = borderFlag ? sp_border02 : sp_border01;
        borderFlag = !borderFlag;
    }
}

int UIPopupWheel::FacebookFriends() const {
    auto* player = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerInfoHandler);
    return player != nullptr ? static_cast<int>(player->FbFriendIDs.size()) : 0;
}

void UIPopupWheel::OnExit() {
    const bool lobbyMusicAfter = _mode == Mode::Event;
    GenericUIPopup::OnExit();
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (lobbyMusicAfter && audio != nullptr && audio->_bgmHandler) audio->_bgmHandler->StartDefaultBGM();
}

void UIPopupWheel::UIWheel::Fields(quill::engine::FieldVisitor& v) {
    v("_border", _border);
    v("_centerBgForRotation", _centerBgForRotation);
    v("getPtImg", getPtImg);
    v("wheelObject", wheelObject);
    v("infoBoxObject", infoBoxObject);
    v("_wheelSpinBtn", _wheelSpinBtn);
    v("btn_switchWheel", btn_switchWheel);
    v("btn_claim", btn_claim);
}

void UIPopupWheel::UInfoBox::Fields(quill::engine::FieldVisitor& v) {
    v("_vipBonusTxt", _vipBonusTxt);
    v("_fbBonusTxt", _fbBonusTxt);
    v("_totalClaimTxt", _totalClaimTxt);
}

void UIPopupWheel::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("isDebug", isDebug);
    v("_freeSpinCountTxt", _freeSpinCountTxt);
    v("_uiWheel", _uiWheel);
    v("freeRes", freeRes);
    v("paidRes", paidRes);
    v("eventRes", eventRes);
    v("progressBarWheelRes", progressBarWheelRes);
    v("currentSkin", currentSkin);
    v("_uiInfoBox", _uiInfoBox);
    v("sp_border01", sp_border01);
    v("sp_border02", sp_border02);
    v("borderFlag", borderFlag);
    v("numOfItems", numOfItems);
}

}  // namespace Quillamor::UIs

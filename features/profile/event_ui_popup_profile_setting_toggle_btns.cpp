#include "features/profile/event_ui_popup_profile_setting_toggle_btns.h"

#include "core/audio/audio_mgr.h"

namespace Quillamor::Events {

void EventUIPopupProfileSetting_BaseToggleBtn::Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfileSetting_ToggleBtn> data) {
    EventGameButtonWthData::Init(std::move(data));
    SwapeBtnImage(IsOn());
}

void EventUIPopupProfileSetting_BaseToggleBtn::OnClickButton() {
    EventGameButtonWthData::OnClickButton();
    if (!_data) return;
    _data->_isOn = !_data->_isOn;
    SwapeBtnImage(_data->_isOn);
    _data->callBack(this, _data->_isOn);
}

void EventUIPopupProfileSetting_BaseToggleBtn::SwapeBtnImage(bool isOn) {
    if (_btnImg) _btnImg->sprite = isOn ? _toggleOnSprite : _toggleOffSprite;
}

void EventUIPopupProfileSetting_BaseToggleBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButtonWthData::Fields(v);
    v("_btnImg", _btnImg);
    v("_toggleOnSprite", _toggleOnSprite);
    v("_toggleOffSprite", _toggleOffSprite);
}

void EventUIPopupProfileSetting_ToggleBGMBtn::OnClickButton() {
    EventUIPopupProfileSetting_BaseToggleBtn::OnClickButton();
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_bgmHandler) audio->_bgmHandler->ToggleBGMNAmbient();
}

void EventUIPopupProfileSetting_ToggleSFXBtn::OnClickButton() {
    EventUIPopupProfileSetting_BaseToggleBtn::OnClickButton();
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_sfxHandler) audio->_sfxHandler->ToggleSFX();
}

}  // namespace Quillamor::Events

#include "features/profile/ui_popup_profile_setting_handler.h"

#include "core/settings/build_setting.h"
#include "core/settings/common.h"
#include "core/settings/player_prefs_mgr.h"

namespace Quillamor::UIs {

using Quillamor::Data::UIPopups::DataUIPopupProfileSetting_ToggleBtn;

void UIPopupProfile_SettingHandler::Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> data) {
    if (_versionText) _versionText->text = BuildSetting::CurVersion();
    _popupData = std::move(data);
    if (!_popupData) return;
    InitToggle(_toogleNotificationBtn, _popupData->_isNotificationOn);
    InitToggle(_toggleBGMBtn, _popupData->_isBGMOn);
    InitToggle(_toggleSFXBtn, _popupData->_isSFXOn);
    if (txt_version) txt_version->text = BuildSetting::CurVersion();
}

void UIPopupProfile_SettingHandler::InitToggle(const quill::engine::Ref<ToggleBtn>& button, bool isOn) {
    if (!button) return;
    auto record = std::make_shared<DataUIPopupProfileSetting_ToggleBtn>();
    record->_isOn = isOn;
    record->callBack += quill::engine::Callback<ToggleBtn*, bool>::Method(this, &UIPopupProfile_SettingHandler::OnSettingChanged);
    button->Init(std::move(record));
}

void UIPopupProfile_SettingHandler::OnSettingChanged(ToggleBtn* button, bool isOn) {
    if (!_popupData || button == nullptr) return;
    if (button == _toggleBGMBtn.Get()) {
        _popupData->_isBGMOn = isOn;
    } else if (button == _toggleSFXBtn.Get()) {
        _popupData->_isSFXOn = isOn;
    } else if (button == _toogleNotificationBtn.Get()) {
        _popupData->_isNotificationOn = isOn;
        if (auto* prefs = Quillamor::Mgrs::PlayerPrefsMgr::instance())
            prefs->SavePlayerPrefs(Common::PLAYER_PREFS_INT_LOCAL_NOTIFICATION_ON_OFF, isOn);
    }
}

void UIPopupProfile_SettingHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_versionText", _versionText);
    v("_toogleNotificationBtn", _toogleNotificationBtn);
    v("_toggleBGMBtn", _toggleBGMBtn);
    v("_toggleSFXBtn", _toggleSFXBtn);
    v("txt_version", txt_version);
}

}  // namespace Quillamor::UIs

#pragma once

#include <memory>

#include "features/profile/event_ui_popup_profile_setting_toggle_btns.h"
#include "features/profile/ui_popup_profile_base_tab_handler.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// The settings tab: music, sound effects and notifications switches and the version.
class UIPopupProfile_SettingHandler : public UIPopupProfile_BaseTabHandler {
    QUILL_COMPONENT(UIPopupProfile_SettingHandler)
public:
    using ToggleBtn = Quillamor::Events::EventUIPopupProfileSetting_BaseToggleBtn;

    quill::engine::Ref<quill::ui::Text> _versionText;
    quill::engine::Ref<ToggleBtn> _toogleNotificationBtn;
    quill::engine::Ref<ToggleBtn> _toggleBGMBtn;
    quill::engine::Ref<ToggleBtn> _toggleSFXBtn;
    quill::engine::Ref<quill::ui::Text> txt_version;
    std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> _popupData;

    void Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> data) override;
    // The switches' callback: keeps the new state in the record; notifications also save it.
    void OnSettingChanged(ToggleBtn* button, bool isOn);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void InitToggle(const quill::engine::Ref<ToggleBtn>& button, bool isOn);
};

}  // namespace Quillamor::UIs

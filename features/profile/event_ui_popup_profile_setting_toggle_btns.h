#pragma once

#include <memory>

#include "core/buttons/event_game_button_wth_data.h"
#include "features/profile/data_ui_popup_profile_setting_toggle_btn.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace Quillamor::Events {

// A settings switch: a tap flips its record, shows the on or off face and tells the record's
// callback.
class EventUIPopupProfileSetting_BaseToggleBtn
    : public EventGameButtonWthData<Quillamor::Data::UIPopups::DataUIPopupProfileSetting_ToggleBtn> {
    QUILL_COMPONENT(EventUIPopupProfileSetting_BaseToggleBtn)
public:
    quill::engine::Ref<quill::ui::Image> _btnImg;
    std::shared_ptr<quill::ui::Sprite> _toggleOnSprite;
    std::shared_ptr<quill::ui::Sprite> _toggleOffSprite;

    void Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfileSetting_ToggleBtn> data) override;
    void OnClickButton() override;
    virtual void SwapeBtnImage(bool isOn);
    bool IsOn() const { return _data && _data->_isOn; }

    void Fields(quill::engine::FieldVisitor& v) override;
};

// The music switch: the toggle, then the music and ambience follow it.
class EventUIPopupProfileSetting_ToggleBGMBtn : public EventUIPopupProfileSetting_BaseToggleBtn {
    QUILL_COMPONENT(EventUIPopupProfileSetting_ToggleBGMBtn)
public:
    void OnClickButton() override;
};

// The sound-effect switch: the toggle, then the effects follow it.
class EventUIPopupProfileSetting_ToggleSFXBtn : public EventUIPopupProfileSetting_BaseToggleBtn {
    QUILL_COMPONENT(EventUIPopupProfileSetting_ToggleSFXBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events

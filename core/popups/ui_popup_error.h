#pragma once

#include <memory>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/generic_ui_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// The alert: a message with a title or a title picture, and a row of buttons made from a button
// template, each of which tells the record's `onClosed` its answer and closes the alert.
class UIPopupError : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupAlertInfo> {
    QUILL_COMPONENT(UIPopupError)
public:
    using AlertInfo = Quillamor::Data::UIPopups::DataUIPopupAlertInfo;
    using Sprite = std::shared_ptr<quill::ui::Sprite>;

    quill::engine::Ref<quill::ui::Text> txt_msg;
    quill::engine::Ref<quill::ui::Text> txt_title;
    quill::engine::Ref<quill::ui::HorizontalLayoutGroup> h_layout;  // where the buttons go
    Sprite errorBg;
    Sprite warningBg;
    quill::engine::Ref<quill::ui::Image> background;
    Sprite errorImage;
    Sprite warningImage;
    quill::engine::Ref<quill::ui::Image> titleImg;  // shown in place of a title text
    // A hidden button of the alert, copied once per button.
    quill::engine::Ref<Quillamor::Events::EventGameButton> btn_prefab;

    void OnEnter(std::shared_ptr<AlertInfo> data) override;
    // Every alert button's click: `onClosed` with the button's type, then the alert closes. A
    // button of an alert that is already closing does nothing.
    void btnClicked(Quillamor::Events::EventGameButton* sender);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    static std::vector<AlertInfo::ButtonData> ButtonsOf(const AlertInfo& info);
    void ShowLook(const AlertInfo& info);
    void SetTitle(const std::string& title);
    void ShowTitleImage(const Sprite& sprite);
    void AddButton(const AlertInfo::ButtonData& button);
};

}  // namespace Quillamor::UIs

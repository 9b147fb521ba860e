#include "core/popups/ui_popup_error.h"

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

using AlertInfo = Quillamor::Data::UIPopups::DataUIPopupAlertInfo;
using Quillamor::Events::EventGameButton;

namespace {

const quill::engine::Color kBlack{0, 0, 0, 1};

void Show(const quill::engine::Ref<quill::ui::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void SetSprite(const quill::engine::Ref<quill::ui::Image>& image, const UIPopupError::Sprite& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void UIPopupError::OnEnter(std::shared_ptr<AlertInfo> data) {
    // The base entry runs even for a null record. The rest is then skipped, so texts, pictures and
    // buttons stay as the template has them.
    GenericUIPopup::OnEnter(data);
    if (!data) {
        quill::engine::Console::Error("UIPopupError entered without a record: nothing to show");
        return;
    }
    if (txt_msg) txt_msg->text = data->_content;
    SetTitle(data->_title);
    ShowLook(*data);
    for (const AlertInfo::ButtonData& button : ButtonsOf(*data)) AddButton(button);
}

// A list in the record wins over the mode, even an empty one, which gives an alert without
// buttons. Without a list, `YesNo` gives Cancel then OK, and any other mode gives OK alone.
std::vector<AlertInfo::ButtonData> UIPopupError::ButtonsOf(const AlertInfo& info) {
    if (info.btnDataList) return *info.btnDataList;
    const AlertInfo::ButtonData ok{"OK", kBlack, nullptr, EventGameButton::ButtonType::confirm};
    if (info._mode == AlertInfo::ButtonMode::YesNo)
        return {{"Cancel", kBlack, nullptr, EventGameButton::ButtonType::cancel}, ok};
    return {ok};
}

// The title decides between text and picture: an Error with an empty title gets `errorBg` and
// `errorImage`, while one titled "Oops" hides the picture. A SysMsg hides the picture whether or
// not it has a title.
void UIPopupError::ShowLook(const AlertInfo& info) {
    const bool untitled = info._title.empty();
    switch (info._displayType) {
        case AlertInfo::DisplayType::SysMsg:
            Show(titleImg, false);
            SetSprite(background, warningBg);
            break;
        case AlertInfo::DisplayType::Warning:
            SetSprite(background, warningBg);
            if (untitled)
                ShowTitleImage(warningImage);
            else
                Show(titleImg, false);
            break;
        case AlertInfo::DisplayType::Error:
            if (untitled) {
                SetSprite(background, errorBg);
                ShowTitleImage(errorImage);
            } else {
                Show(titleImg, false);  // the background keeps the template's sprite
            }
            break;
    }
}

void UIPopupError::SetTitle(const std::string& title) {
    if (txt_title) txt_title->text = title;
}

void UIPopupError::ShowTitleImage(const Sprite& sprite) {
    SetSprite(titleImg, sprite);
    Show(titleImg, true);
}

void UIPopupError::AddButton(const AlertInfo::ButtonData& button) {
    if (!btn_prefab || !h_layout) {
        quill::engine::Console::Error("UIPopupError '" + gameObject()->name() + "' lacks its button template or row");
        return;
    }
    quill::engine::GameObject* copy = world().Instantiate(*btn_prefab->gameObject(), h_layout->gameObject());
    copy->transform().localPosition = {};
    copy->transform().localScale = {1, 1, 1};
    // `btn_prefab` refers to an `EventGameButton` on the copied object, so the copy carries one as
    // well.
    auto* gameButton = copy->GetComponent<EventGameButton>();
    gameButton->setupButton(button);
    gameButton->OnClicked += quill::engine::Callback<EventGameButton*>::Method(this, &UIPopupError::btnClicked);
    // The template is hidden, so the copy has to be switched on; this comes last, when its content
    // and click handler are in place.
    copy->SetActive(true);
}

void UIPopupError::btnClicked(EventGameButton* sender) {
    if (_isProcessingOnExit) return;
    // The answer goes out before the close, so `onClosed` runs while the alert is still open. A
    // click on the default OK button passes `confirm`.
    if (_data && _data->onClosed) _data->onClosed(sender->Type());
    ManuallyClose();
}

void UIPopupError::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("txt_msg", txt_msg);
    v("txt_title", txt_title);
    v("h_layout", h_layout);
    v("errorBg", errorBg);
    v("warningBg", warningBg);
    v("background", background);
    v("errorImage", errorImage);
    v("warningImage", warningImage);
    v("titleImg", titleImg);
    v("btn_prefab", btn_prefab);
}

}  // namespace Quillamor::UIs

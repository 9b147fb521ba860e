#include "features/profile/ui_popup_profile.h"

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UIPopupProfile::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (Data()) ToggleTab(Data()->_selectedTab);
}

void UIPopupProfile::ToggleTab(Common::UIPopupSwitch_Tab tab) {
    for (size_t i = 0; i < _tabObj.size(); ++i) {
        UIPopupProfile_BaseTabHandler* handler = _tabObj[i].Get();
        if (handler == nullptr) continue;
        const bool chosen = i == static_cast<size_t>(tab);
        if (chosen) handler->Init(Data());
        handler->gameObject()->SetActive(chosen);
    }
}

void UIPopupProfile::ReInit() { ToggleTab(Common::UIPopupSwitch_Tab::PageOne); }

void UIPopupProfile::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_tabObj", _tabObj);
}

}  // namespace Quillamor::UIs

#pragma once

#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "core/settings/common.h"
#include "features/profile/data_ui_popup_profile.h"
#include "features/profile/ui_popup_profile_base_tab_handler.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {

// The player's profile, the news and the settings, one tab each; it opens on the record's tab.
class UIPopupProfile : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupProfile> {
    QUILL_COMPONENT(UIPopupProfile)
public:
    std::vector<quill::engine::Ref<UIPopupProfile_BaseTabHandler>> _tabObj;  // indexed by UIPopupSwitch_Tab

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> data) override;
    // Fills and shows the tab's handler and hides the others; a tab out of range hides them all.
    void ToggleTab(Common::UIPopupSwitch_Tab tab);
    // Builds the profile tab again, as after a rename.
    void ReInit();

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs

#pragma once

#include <memory>

#include "features/profile/data_ui_popup_profile.h"
#include "platform/engine/component.h"

namespace Quillamor::UIs {

// One tab of the profile popup: it fills itself from the popup's record each time it is shown.
class UIPopupProfile_BaseTabHandler : public quill::engine::Component {
public:
    virtual void Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> data) { (void)data; }
};

// The news tab, which has no content yet.
class UIPopupProfile_NewsNEvent : public UIPopupProfile_BaseTabHandler {
    QUILL_COMPONENT(UIPopupProfile_NewsNEvent)
};

}  // namespace Quillamor::UIs

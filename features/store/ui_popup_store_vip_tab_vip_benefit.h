#pragma once

#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/store/data_ui_popup_store_vip_tab_vip_benefit.h"
#include "platform/ui/image.h"

namespace Quillamor::UIs {

// Where the player stands among the VIP benefits: the highlight sits on the row of the player's
// VIP level (the first row below level 1, the last above the last).
class UIPopupStore_VIPTab_VIPBenefit : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupStore_VIPTab_VIPBenefit> {
    QUILL_COMPONENT(UIPopupStore_VIPTab_VIPBenefit)
public:
    std::vector<quill::engine::ObjectRef> _highLightRefPoints;  // one per VIP level from level 1
    quill::engine::Ref<quill::ui::Image> _highLightImg;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupStore_VIPTab_VIPBenefit> data) override;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs

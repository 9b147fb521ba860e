#pragma once

#include <memory>
#include <string>

#include "features/store/store_slot_button.h"
#include "features/store/ui_popup_store_props_tab_type.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::UIs {
class UIPopupStore_PropsTab;
}

namespace Quillamor::Events {

// A booster slot of the store's props tab: its title, factor and badges, its purchase button,
// and a tap that highlights it in its panel.
class EventUIPopupStore_PropsSelectBtn : public StoreSlotButton {
    QUILL_COMPONENT(EventUIPopupStore_PropsSelectBtn)
public:
    struct Data {
        int32_t _propIndex = 0;
        std::shared_ptr<quill::ui::Sprite> _titleSprite;
        std::shared_ptr<quill::ui::Sprite> _factorSprite;  // none past the tab's factor pictures
        Quillamor::UIs::UIPopupStorePropsTab _propsType{};
        std::string _assetTypeCode;
        std::string _assetDesFactor;  // shown while highlighted
        bool _isAdminChoice = false;
        bool _isHotSelling = false;
    };

    quill::engine::Ref<Quillamor::UIs::UIPopupStore_PropsTab> _storePropsPopupUI;
    quill::engine::Ref<quill::ui::Image> _titleImg;
    quill::engine::Ref<quill::ui::Image> _factorImg;
    quill::engine::Ref<quill::ui::Button> _buyButton;  // parts of the template that start no purchase
    quill::engine::Ref<quill::ui::Button> _buyBtn;
    Data _cashedData;

    void Init(const Data& data, const Quillamor::API::GameProductReply::IAPInfo& product);
    // Normal or highlighted background.
    void SetBackground(const std::shared_ptr<quill::ui::Sprite>& sprite);
    void OnClickButton() override;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events

#pragma once

#include <memory>
#include <string>

#include "core/buttons/event_game_button.h"
#include "features/boosters/event_ui_popup_props_props_use_btn.h"
#include "features/boosters/ui_popup_props_type.h"
#include "features/boosters/ui_popup_props_used_asset_effect_count_down_text.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {
class UIPopupProps;
}

namespace Quillamor::Events {

// One booster of a panel: its pictures, the number owned, which of the in-stock, out-of-stock and
// running displays shows, and its use button. A tap selects it.
class EventUIPopupProps_PropsSelectBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProps_PropsSelectBtn)
public:
    using PropsType = Quillamor::UIs::UIPopupPropsType;
    using Sprite = std::shared_ptr<quill::ui::Sprite>;

    struct Data {
        int _propIndex = 0;
        Sprite _titleSprite;
        Sprite _factorSprite;
        quill::data::Decimal _propAmount;  // the number owned
        PropsType _propsType = PropsType::None;
        std::string _assetTypeCode;
        std::string _assetDesFactor;  // the product's factor, shown as its description
    };

    quill::engine::Ref<Quillamor::UIs::UIPopupProps> _propsPopupUI;
    int _bufferIndex = 0;
    quill::engine::Ref<quill::ui::Image> _titleImg;
    quill::engine::Ref<quill::ui::Image> _factorImg;
    quill::engine::Ref<quill::ui::Image> _slotBgImg;
    quill::engine::Ref<quill::ui::Text> _propAmount;
    quill::engine::ObjectRef _hasStockDisplay;
    quill::engine::ObjectRef _outOfStockDisplay;
    quill::engine::ObjectRef _isUsingDisplay;
    quill::engine::Ref<Quillamor::UIs::UIPopupProps_UsedAssetEffectCountDownText> _isUsingCountDownTxt;
    quill::engine::Ref<EventUIPopupProps_PropsUseBtn> _useButton;
    bool _isUsing = false;
    Data _cashedData;

    void Init(const Data& data);
    // Sets the background only when it differs from the one shown.
    void SetSlotBgImg(const Sprite& sprite);
    const std::string& GetAssetDesFactor() const { return _cashedData._assetDesFactor; }
    void OnClickButton() override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowDisplays(bool isUsing, bool outOfStock);
};

}  // namespace Quillamor::Events

#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/store/data_ui_popup_store_deal.h"
#include "platform/ui/text.h"

class MyIAPButton;

namespace Quillamor::UIs {

// The special deal: its coins, the regular amount beside them (half of them), its VIP points and
// the purchase of its product, with its countdown.
class UIPopupStoreDeal : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupStoreDeal> {
    QUILL_COMPONENT(UIPopupStoreDeal)
public:
    quill::engine::Ref<MyIAPButton> _apiBuyBtn;
    quill::engine::Ref<quill::ui::Text> _curCoinAmtTxt;
    quill::engine::Ref<quill::ui::Text> _originalCoinAmtTxt;
    quill::engine::Ref<quill::ui::Text> _VIPPointAmtTxt;
    quill::engine::Ref<quill::ui::Text> _buyPriceTxt;  // not filled: the button shows the price

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupStoreDeal> data) override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void BindProduct(const std::string& productId);
    void ShowAmounts(const std::string& chipsAmount, const std::string& vpAmount);
};

}  // namespace Quillamor::UIs

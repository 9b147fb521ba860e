#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/offers/data_ui_popup_piggy_bank.h"
#include "features/store/my_iap_button.h"
#include "platform/data/decimal.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// The piggy bank: what it holds and what breaking it gives, with the buy button of the
// catalogue's piggy-bank product. The popup stays open after a purchase, showing the broken pig.
class UIPopupPiggyBank : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupPiggyBank> {
    QUILL_COMPONENT(UIPopupPiggyBank)
public:
    enum class PigState : int32_t { Normal = 0, Full = 1, Broke = 2 };

    quill::engine::Ref<quill::ui::Text> _chipAmountTxt;
    quill::engine::Ref<quill::ui::Text> _vpAmountTxt;
    quill::engine::Ref<MyIAPButton> _iapBuyBtn;
    quill::engine::Ref<quill::ui::Image> _pigImg;
    std::vector<quill::engine::ObjectRef> _fullStateEffectObjects;  // shown only while the pig is full
    std::shared_ptr<quill::ui::Sprite> sprite_fullPig;
    std::shared_ptr<quill::ui::Sprite> sprite_emptyPig;
    std::shared_ptr<quill::ui::Sprite> sprite_normalPig;

    PigState CurState() const { return _curState; }

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPiggyBank> data) override;
    // The pig for `player` saved of `max`: empty at 0, full from `max` on, filling between (and
    // for a negative amount); the full-state effects show only when full.
    void SetCurPigState(const quill::data::Decimal& player, const quill::data::Decimal& max);
    void onPurchaseComplete(const quill::sdk::Product& product);
    // A refused purchase changes nothing: the player may try again.
    void onPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void SetUpBuyButton();

    PigState _curState = PigState::Normal;
};

}  // namespace Quillamor::UIs

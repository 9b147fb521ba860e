#pragma once

#include <memory>

#include "core/buttons/event_game_button.h"
#include "core/popups/generic_ui_popup.h"
#include "core/popups/pop_up_ui_type.h"
#include "features/store/my_iap_button.h"
#include "platform/ui/canvas_group.h"
#include "server/state/data_ui_popup_promotion.h"
#include "server/ties/url_image_widget.h"

namespace Quillamor::UIs {

// A promotion's picture with a confirm button that leads to the promotion's target: another
// popup, the lucky wheel, the Facebook sign-in or invitation; with a product it sells it. The
// promotion store hears whether the promotion was finished or ignored.
class UIPopupPromotion : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupPromotion> {
    QUILL_COMPONENT(UIPopupPromotion)
public:
    using PromotionInfo = Quillamor::Data::UIPopups::DataUIPopupPromotion::PromotionInfo;

    quill::engine::Ref<Quillamor::Mgrs::UrlImageWidget> urlImage;  // the promotion picture
    quill::engine::Ref<Quillamor::Events::EventGameButton> confirmButton;
    quill::engine::Ref<MyIAPButton> btn_iap;  // may be unset
    std::shared_ptr<PromotionInfo> info;
    quill::engine::Ref<quill::ui::CanvasGroup> mainCanvas;

    // The popup the promotion's `redirectPageCode` names; `None` (-1) when the code is empty, not a
    // number or no popup type.
    static Quillamor::Mgrs::PopUpUIType checkRedirectPageType(const PromotionInfo& info);

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPromotion> data) override;
    // Disables the confirm button while the promotion's target runs; a target that fails gives
    // it back.
    void onConfirmClicked(Quillamor::Events::EventGameButton* sender);
    // The promotion was taken: the store hears so, and the popup closes.
    void OnExitByFinished();
    // The player closed the popup: the store hears the promotion was ignored.
    void ManuallyClose() override;
    void onPurchaseComplete(const quill::sdk::Product& product);
    void onPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    // The promotion's own music, when the promotion store holds its clip.
    void checkBGM() override;

private:
    void ShowPictures();
    void SetUpConfirmButton();
    void SetUpProduct();
    void OpenWheel();
    void FollowRedirect();
    void GiveConfirmBack();
};

}  // namespace Quillamor::UIs

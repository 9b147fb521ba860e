#include "features/offers/register_offers_components.h"

#include "features/offers/offer_pictures.h"
#include "features/offers/ui_popup_piggy_bank.h"
#include "features/offers/ui_popup_promotion.h"
#include "features/offers/ui_popup_revival_package.h"
#include "core/framework/register_game_components.h"

namespace Quillamor::UIs {

void RegisterOfferComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupPiggyBank, UIPopupRevivalPackage, UIPopupPromotion>(world);
    AddPiggyBankPictures(world);
}

}  // namespace Quillamor::UIs

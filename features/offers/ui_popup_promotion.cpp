#include "features/offers/ui_popup_promotion.h"

#include <cstdint>

#include "core/buttons/alert_button_data.h"
#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "core/ui/ui_mgr.h"
#include "features/store/purchase_listeners.h"
#include "features/wheel/data_ui_popup_wheel.h"
#include "platform/data/html_color.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "server/session/facebook_mgr.h"
#include "server/state/promotion_mgr.h"

namespace Quillamor::UIs {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::PopUpUIType;
using PromotionFiles = Quillamor::API::PromotionInfoReply::PromotionFilesContainer;

constexpr int32_t kPagePromotion = 0;
constexpr int32_t kWheelPromotion = 2;

// The picture the promotion store holds for `path`, else a load from the REST host; an address
// that would leave the host is not loaded.
void ShowPromotionPicture(Quillamor::Mgrs::UrlImageWidget& image, const std::string& path) {
    auto* promotions = Quillamor::Mgrs::PromotionMgr::instance();
    if (auto sprite = promotions != nullptr ? promotions->getSpriteByURL(path) : nullptr) return image.SetSprite(std::move(sprite));
    const quill::net::Url url = PromotionFiles::FileUrl(path);
    if (!url.ok()) return Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "Promotion picture refused: " + url.refusal());
    image.SetURL(url.text());
}

bool TypeCode(const UIPopupPromotion::PromotionInfo& info, int32_t& code) { return quill::data::TryParse(info.promotionTypeCode, code); }

quill::engine::Color LabelColour(const std::string& code) {
    const quill::data::HtmlColor colour = quill::data::HtmlColorOrBlack("#" + code);
    return {colour.r, colour.g, colour.b, colour.a};
}

Quillamor::Mgrs::UIMgr_UIPopupHandler* PopupHandler() {
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    return ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
}

}  // namespace

PopUpUIType UIPopupPromotion::checkRedirectPageType(const PromotionInfo& info) {
    int32_t code = 0;
    if (!quill::data::TryParse(info.redirectPageCode, code) || !Quillamor::Mgrs::IsPopUpUIType(code)) return PopUpUIType::None;
    return static_cast<PopUpUIType>(code);
}

void UIPopupPromotion::Awake() {
    GenericUIPopup::Awake();
    if (confirmButton)
        confirmButton->OnClicked += quill::engine::Callback<Quillamor::Events::EventGameButton*>::Method(this, &UIPopupPromotion::onConfirmClicked);
}

void UIPopupPromotion::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPromotion> data) {
    info = data ? data->info : nullptr;
    GenericUIPopup::OnEnter(std::move(data));
    if (!info) return;
    ShowPictures();
    SetUpConfirmButton();
    SetUpProduct();
    int32_t type = 0;
    if (TypeCode(*info, type) && type == kWheelPromotion)
        for (const auto& close : _confirmButtons)
            if (close) close->gameObject()->SetActive(false);
}

void UIPopupPromotion::ShowPictures() {
    if (urlImage) ShowPromotionPicture(*urlImage.Get(), info->urlFiles.popUpBgImg);
    if (info->urlFiles.popUpBtnImg.empty() || !confirmButton) return;
    if (auto* buttonImage = confirmButton->GetComponent<Quillamor::Mgrs::UrlImageWidget>())
        ShowPromotionPicture(*buttonImage, info->urlFiles.popUpBtnImg);
}

void UIPopupPromotion::SetUpConfirmButton() {
    if (!confirmButton) return;
    confirmButton->setupButton({.name = info->buttonText, .color = LabelColour(info->buttonTextColor)});
    const quill::engine::Vec3 position = info->buttonPosition.position();
    if (position == quill::engine::Vec3{0, 0, 0}) return;
    // A UI object's local position follows its anchored position: the place is set there, as a
    // button in a popup that has not been laid out yet would otherwise lose it.
    if (auto* rect = confirmButton->GetComponent<quill::ui::RectTransform>()) {
        rect->anchoredPosition = {position.x, position.y};
    } else {
        confirmButton->gameObject()->transform().localPosition = position;
    }
}

void UIPopupPromotion::SetUpProduct() {
    if (!btn_iap) return;
    if (info->detail.productId.empty()) {
        btn_iap->SetEnabled(false);
        btn_iap->gameObject()->SetActive(true);
        return;
    }
    btn_iap->Init({.id = info->detail.productId});
    ListenToPurchases(*btn_iap.Get(), this);
    btn_iap->SetEnabled(true);
}

void UIPopupPromotion::onConfirmClicked(Quillamor::Events::EventGameButton* sender) {
    if (confirmButton) confirmButton->SetCanClick(false);
    if (sender != confirmButton.Get() || !info) return;
    int32_t type = 0;
    if (!TypeCode(*info, type)) return;
    if (type == kWheelPromotion) return OpenWheel();
    if (type == kPagePromotion) FollowRedirect();
}

void UIPopupPromotion::OpenWheel() {
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupWheel>();
    record->roulettePromotionDetail = std::make_shared<Quillamor::API::PromotionInfoReply::PromotionBasicDetail>(info->detail);
    record->mode = Quillamor::Data::UIPopups::DataUIPopupWheel::Mode::Event;
    if (auto* handler = PopupHandler())
        handler->CreateUIPopup(PopUpUIType::DailyWheel, quill::engine::Callback<>::Method(this, &UIPopupPromotion::OnExitByFinished), record, 0,
                               false, true);
    gameObject()->SetActive(false);
}

void UIPopupPromotion::FollowRedirect() {
    const PopUpUIType target = checkRedirectPageType(*info);
    if (target == PopUpUIType::None) {
        // With a product the purchase button sells it; without one the popup simply closes.
        if (info->detail.productId.empty()) OnExit();
        return;
    }
    auto* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    if (target == PopUpUIType::FaceBookPromotion) {
        if (facebook == nullptr || !facebook->_fbLoginHandler) return GiveConfirmBack();
        return facebook->_fbLoginHandler->Reconnect(quill::engine::Callback<>::Method(this, &UIPopupPromotion::GiveConfirmBack));
    }
    if (target == PopUpUIType::facebookInvitePromotion) {
        if (facebook == nullptr || !facebook->_getFBInviteHandler) return GiveConfirmBack();
        return facebook->_getFBInviteHandler->FacebookGameRequest(quill::engine::Callback<bool>::Bound(this, [this](bool sent) {
            if (sent) return OnExit();
            GiveConfirmBack();
        }));
    }
    if (auto* handler = PopupHandler()) handler->CreateUIPopup(target, {}, nullptr, 0, true, false);
    OnExitByFinished();
}

void UIPopupPromotion::GiveConfirmBack() {
    if (confirmButton) confirmButton->SetCanClick(true);
}

void UIPopupPromotion::OnExitByFinished() {
    GameLog(DebugMsgCategory::GameSystem, "Close with finished pormotion");
    if (_data && _data->OnPromotionFinished) _data->OnPromotionFinished(info, _data->isAutoRun);
    OnExit();
}

void UIPopupPromotion::ManuallyClose() {
    GameLog(DebugMsgCategory::GameSystem, "Close with ignore pormotion");
    if (_data && _data->OnPromotionIgnored) _data->OnPromotionIgnored(info, _data->isAutoRun);
    GenericUIPopup::ManuallyClose();
}

void UIPopupPromotion::checkBGM() {
    if (!info || info->urlFiles.bgMusic.empty()) return;
    auto* promotions = Quillamor::Mgrs::PromotionMgr::instance();
    auto clip = promotions != nullptr ? promotions->getAudioByURL(info->urlFiles.bgMusic) : nullptr;
    if (!clip) return;
    if (!orginClip) orginClip = CurrentMusic();
    PlayPopupMusic(clip);
}

void UIPopupPromotion::onPurchaseComplete(const quill::sdk::Product& product) {
    GameLog(DebugMsgCategory::IAP, "Wheel IAP success, product: " + product.id);
    GameLog(DebugMsgCategory::GameSystem, "wheel onPurchaseComplete");
    auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("On Click UIPopupWheelSpinBtn2");
    auto* carrier = Quillamor::Task::TaskUC_Carrier::CreateSequentialTask("Task carrier Update UI");
    carrier->_cb = quill::engine::Callback<>::Method(this, &UIPopupPromotion::OnExitByFinished);
    queue->AddtoQueue(carrier, {}, -1);
    Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
}

void UIPopupPromotion::onPurchaseFailed(const quill::sdk::Product*, quill::sdk::PurchaseFailureReason) { GiveConfirmBack(); }

void UIPopupPromotion::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("urlImage", urlImage);
    v("confirmButton", confirmButton);
    v("btn_iap", btn_iap);
    v("mainCanvas", mainCanvas);
}

}  // namespace Quillamor::UIs

#include "lobby/screen/event_ui_lobby_ad_short_cut_btn.h"

#include <utility>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/tween/ui_shortcuts.h"
#include "server/state/promotion_mgr.h"

namespace Quillamor::Events {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;

constexpr quill::engine::Color kCurrentTint{1, 1, 1, 1};
constexpr quill::engine::Color kOtherTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void EventUILobbyADShortCutBtn::setupBanner(std::shared_ptr<PromotionInfo> record, int adIndex) {
    info = std::move(record);
    _adIndex = adIndex;
    if (info == nullptr || info->urlFiles.bannerImg.empty()) return;
    // A slot stays hidden until it has a banner: an image without a picture is a plain box.
    gameObject()->SetActive(true);
    UIElement_URLImage* image = urlImage.Get();
    if (image == nullptr) return;
    const std::string& bannerImg = info->urlFiles.bannerImg;
    Quillamor::Mgrs::PromotionMgr* promotions = Quillamor::Mgrs::PromotionMgr::instance();
    std::shared_ptr<quill::ui::Sprite> preloaded = promotions != nullptr ? promotions->getSpriteByURL(bannerImg) : nullptr;
    image->SetSprite(preloaded);
    if (preloaded != nullptr) return;
    Quillamor::Mgrs::GameLog(DebugMsgCategory::GameSystem, "Fail to get preload banner [" + info->promotionId + "] image: " + bannerImg);
    LoadFromItsAddress(bannerImg);
}

// The same address the preloader fetches, so both paths read one file from the REST host.
void EventUILobbyADShortCutBtn::LoadFromItsAddress(const std::string& bannerImg) {
    quill::net::Url url = Quillamor::API::PromotionInfoReply::PromotionFilesContainer::FileUrl(bannerImg);
    if (!url.ok()) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "Banner image refused (" + url.refusal() + "): " + bannerImg);
        return;
    }
    urlImage->SetURL(url.text());
}

void EventUILobbyADShortCutBtn::SetImageColor(bool isCurrectAD, bool withAnimation) {
    UIElement_URLImage* image = urlImage.Get();
    quill::ui::Image* shown = image != nullptr ? image->currentImage() : nullptr;
    if (shown == nullptr) return;
    const quill::engine::Color tint = isCurrectAD ? kCurrentTint : kOtherTint;
    // A newer tint replaces one still under way.
    _tint.Kill();
    if (!withAnimation) return shown->SetColor(tint);
    _tint = quill::tween::ColorTo(shown, tint, kTintSeconds);
    _tint.SetDelay(kTintDelaySeconds);
}

void EventUILobbyADShortCutBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("urlImage", urlImage);
}

}  // namespace Quillamor::Events

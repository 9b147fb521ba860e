#include "lobby/screen/ui_lobby_ad_banner_handler.h"

#include <algorithm>

#include "core/debug/game_log.h"
#include "platform/data/text.h"
#include "platform/engine/world.h"
#include "server/state/promotion_mgr.h"

namespace Quillamor::UIs {
namespace {

using Quillamor::Events::EventGameButton;
using Quillamor::Events::EventUILobbyADShortCutBtn;

bool HasBanner(const LobbyAdBanner::Promotions::value_type& promotion) {
    return promotion != nullptr && quill::data::EqualsIgnoreCase(promotion->haveBanner, "true") && !promotion->urlFiles.bannerImg.empty();
}

}  // namespace

void UILobbyAdBannerHandler::Init(const Promotions& promotions) {
    dataList.clear();
    std::copy_if(promotions.begin(), promotions.end(), std::back_inserter(dataList), HasBanner);
    if (!dataList.empty() && _curADIndex < 0) {
        _curADIndex = 0;
        SetUp(_bottomADBanner, _curADIndex);
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo, "Init bottomAD");
    } else if (!dataList.empty()) {
        _curADIndex %= Count();
    }
    ListenTo(_bottomADBanner.Get());
    ListenTo(_topADBanner.Get());
    SetCurrentShortCutBtn(true);
}

void UILobbyAdBannerHandler::ListenTo(EventUILobbyADShortCutBtn* slot) {
    if (slot != nullptr) slot->OnClicked = quill::engine::Callback<EventGameButton*>::Method(this, &UILobbyAdBannerHandler::onBannerClicked);
}

void UILobbyAdBannerHandler::SetUp(const quill::engine::Ref<EventUILobbyADShortCutBtn>& slot, int index) {
    if (EventUILobbyADShortCutBtn* live = slot.Get()) live->setupBanner(dataList[static_cast<size_t>(index)], index);
}

void UILobbyAdBannerHandler::SetCurrentShortCutBtn(bool withAnimation) {
    for (EventUILobbyADShortCutBtn* slot : {_bottomADBanner.Get(), _topADBanner.Get()})
        if (slot != nullptr) slot->SetImageColor(slot->ADIndex() == _curADIndex, withAnimation);
}

void UILobbyAdBannerHandler::Update() {
    if (Count() < 2) return;
    if (_tmpTimeToShowNextAD <= 0) {
        _tmpTimeToShowNextAD = _timeToShowNextAD;
        ShowNextAD((_curADIndex + 1) % Count(), false);
    } else {
        _tmpTimeToShowNextAD -= world().clock().deltaTime;
    }
    quill::anim::Animator* animator = _topADBannerAnimator.Get();
    if (canReset && animator != nullptr && animator->GetAnimatorTransitionInfo(0).IsName(kShowToRest)) BottomTakesCurrent();
}

void UILobbyAdBannerHandler::BottomTakesCurrent() {
    canReset = false;
    if (_curADIndex < 0 || _curADIndex >= Count()) return;
    SetUp(_bottomADBanner, _curADIndex);
    SetCurrentShortCutBtn(false);
}

// Every move is the timer's own; a caller's tag changes nothing in how it is shown.
void UILobbyAdBannerHandler::ShowNextAD(int forceADIndex, bool /*isCallByButton*/) {
    if (forceADIndex == _curADIndex || forceADIndex < 0 || forceADIndex >= Count()) return;
    canReset = true;
    _tmpTimeToShowNextAD = _timeToShowNextAD;
    _lastADIndex = _curADIndex;
    _curADIndex = forceADIndex;
    SetUp(_topADBanner, _curADIndex);
    if (quill::anim::Animator* animator = _topADBannerAnimator.Get()) animator->Play(kShowState);
    SetCurrentShortCutBtn(true);
}

void UILobbyAdBannerHandler::onBannerClicked(EventGameButton* sender) {
    auto* slot = dynamic_cast<EventUILobbyADShortCutBtn*>(sender);
    if (!canClickBanner || slot == nullptr || slot->info == nullptr) return;
    canClickBanner = false;
    openedIndex = slot->ADIndex();
    // The promotion of the record the slot shows: an index into the list may no longer name it
    // (or anything) after a shorter list arrived.
    Quillamor::Mgrs::PromotionMgr* promotions = Quillamor::Mgrs::PromotionMgr::instance();
    const bool opened = promotions != nullptr &&
                        promotions->openPromotionPopupByID(slot->info->promotionId, quill::engine::Callback<>::Method(this, &UILobbyAdBannerHandler::popupClosed));
    if (!opened) canClickBanner = true;
}

void UILobbyAdBannerHandler::popupClosed() { canClickBanner = true; }

void UILobbyAdBannerHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_bottomADBanner", _bottomADBanner);
    v("_topADBanner", _topADBanner);
    v("_topADBannerAnimator", _topADBannerAnimator);
    v("_timeToShowNextAD", _timeToShowNextAD);
}

}  // namespace Quillamor::UIs

#include "lobby/overlay_bar/event_ui_overlay_bar_piggy_bank_notice.h"

#include <cmath>

#include "lobby/overlay_bar/task_ui_overlay_bar_flows.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"

namespace {

constexpr quill::engine::Color kClear{1, 1, 1, 0};
constexpr quill::engine::Color kWhite{1, 1, 1, 1};
constexpr quill::engine::Vec3 kFullImageStartScale{1.5f, 1.5f, 0};
constexpr float kShowSeconds = 0.5f;
constexpr float kFullImageSeconds = 0.2f;
constexpr float kCloseFadeSeconds = 0.2f;
constexpr float kCloseFadeDelay = 0.3f;
constexpr float kCloseScaleSeconds = 0.5f;

// Rounds halves to the even neighbour (the default rounding of the floating-point environment).
int RoundedStep(float progress, float step) { return static_cast<int>(std::nearbyint(progress / step)); }

}  // namespace

void EventUIOverlayBarPiggyBankNotice::Awake() {
    if (quill::ui::Button* bubble = BubbleButton())
        bubble->onClick += quill::engine::Callback<>::Method(this, &EventUIOverlayBarPiggyBankNotice::OnButtonClicked);
}

quill::ui::Button* EventUIOverlayBarPiggyBankNotice::BubbleButton() const {
    return background ? background->gameObject()->GetComponent<quill::ui::Button>() : nullptr;
}

void EventUIOverlayBarPiggyBankNotice::SetBubbleShown(bool shown) {
    if (background && background->gameObject()->activeSelf() != shown) background->gameObject()->SetActive(shown);
}

void EventUIOverlayBarPiggyBankNotice::showNotice(float progress) {
    lastProgress = curProgress;
    curProgress = progress;
    if (!(progress >= activateProgress) || isOpenning || !(eachProgress > 0)) return;
    if (progress >= 1 || RoundedStep(lastProgress, eachProgress) < RoundedStep(curProgress, eachProgress)) {
        SetBubbleShown(true);
        _showRoutine = StartRoutine(showNoticeCoroutine());
    }
}

quill::engine::Routine EventUIOverlayBarPiggyBankNotice::showNoticeCoroutine() {
    isOpenning = true;
    if (curProgress >= 1 && afterFullTimer <= 0) {
        if (afterFullCoroutine) StopRoutine(afterFullCoroutine);
        afterFullTimer = 0;
        afterFullCoroutine = StartRoutine(runAfterFullTimerCoroutine());
    }
    if (fullImage) fullImage->gameObject()->SetActive(curProgress == 1);
    PlayShowTweens();
    co_await quill::engine::WaitForSeconds{showTimer};
    closeNotice();
}

void EventUIOverlayBarPiggyBankNotice::PlayShowTweens() {
    ResetFullImage();
    if (!background) return;
    background->SetColor(kClear);
    background->gameObject()->transform().localScale = {0, 0, 0};
    quill::tween::ColorTo(background.Get(), kWhite, kShowSeconds);
    quill::tween::Scale(background->gameObject(), 1.0f, kShowSeconds)
        .SetEase(quill::tween::Ease::OutElastic)
        
        .OnComplete(quill::engine::Callback<>::Method(this, &EventUIOverlayBarPiggyBankNotice::ShowFullImage));
}

void EventUIOverlayBarPiggyBankNotice::ShowFullImage() {
    if (!fullImage || !fullImage->gameObject()->activeSelf()) return;
    quill::tween::ColorTo(fullImage.Get(), kWhite, kFullImageSeconds).SetEase(quill::tween::Ease::Linear);
    quill::tween::Scale(fullImage->gameObject(), 1.0f, kFullImageSeconds).SetEase(quill::tween::Ease::Linear);
}

void EventUIOverlayBarPiggyBankNotice::ResetFullImage() {
    if (!fullImage) return;
    fullImage->SetColor(kClear);
    fullImage->gameObject()->transform().localScale = kFullImageStartScale;
}

void EventUIOverlayBarPiggyBankNotice::closeNotice() {
    if (!background) return OnClosed();
    quill::tween::ColorTo(background.Get(), kClear, kCloseFadeSeconds).SetDelay(kCloseFadeDelay);
    if (fullImage) quill::tween::ColorTo(fullImage.Get(), kClear, kCloseFadeSeconds).SetDelay(kCloseFadeDelay);
    quill::tween::Scale(background->gameObject(), 0.0f, kCloseScaleSeconds)
        .SetEase(quill::tween::Ease::InBack)
        
        .OnComplete(quill::engine::Callback<>::Method(this, &EventUIOverlayBarPiggyBankNotice::OnClosed));
}

void EventUIOverlayBarPiggyBankNotice::OnClosed() {
    ResetFullImage();
    SetBubbleShown(false);
    if (quill::ui::Button* bubble = BubbleButton()) bubble->interactable = true;
    isOpenning = false;
}

quill::engine::Routine EventUIOverlayBarPiggyBankNotice::runAfterFullTimerCoroutine() {
    while (afterFullTimer < activeAfterFullTimer) {
        afterFullTimer += world().clock().deltaTime;
        co_await quill::engine::EndOfFrame{};
    }
    afterFullTimer = -1;
    showNotice(curProgress);
}

void EventUIOverlayBarPiggyBankNotice::OnButtonClicked() { openPiggyBank(BubbleButton()); }

void EventUIOverlayBarPiggyBankNotice::openPiggyBank(quill::ui::Button* sender) {
    if (sender != nullptr) sender->interactable = false;
    // The bubble closes now; its own timer must not close a later showing early.
    StopRoutine(_showRoutine);
    closeNotice();
    TaskUIOverlayBar_LobbyTopBar_OnClickPiggyBtn{}.Init();
}

void EventUIOverlayBarPiggyBankNotice::Fields(quill::engine::FieldVisitor& v) {
    v("showTimer", showTimer);
    v("activateProgress", activateProgress);
    v("eachProgress", eachProgress);
    v("activeAfterFullTimer", activeAfterFullTimer);
    v("fullImage", fullImage);
    v("background", background);
}

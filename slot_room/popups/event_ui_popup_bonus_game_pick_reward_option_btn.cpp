#include "slot_room/popups/event_ui_popup_bonus_game_pick_reward_option_btn.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "slot_room/popups/bonus_game_reward_players.h"
#include "slot_room/popups/ui_popup_bonus_game.h"

namespace Quillamor::Events {

using Quillamor::UIs::BonusGameBasicRewardPlayer;

void EventUIPopupBonusGame_PickRewardOptionBtn::connectElement() {
    if (!_debugArrayIndexTxt) _debugArrayIndexTxt = gameObject()->GetComponentInChildren<quill::ui::Text>(true);
    if (!_btnImg) _btnImg = GetComponent<quill::ui::Image>();
    if (!_btn) _btn = GetComponent<quill::ui::Button>();
}

void EventUIPopupBonusGame_PickRewardOptionBtn::Init(Quillamor::UIs::UIPopupBonusGame* bonusGameUI, int32_t btnIndex) {
    _bonusGameUI = bonusGameUI;
    _btnIndex = btnIndex;
    if (_debugArrayIndexTxt) _debugArrayIndexTxt->text.clear();
}

void EventUIPopupBonusGame_PickRewardOptionBtn::Start() {
    EventGameButton::Start();
    if (!idleAnimationSprites.empty()) PlayFrames(idleFPS, idleAnimationSprites, true, true, {});
}

void EventUIPopupBonusGame_PickRewardOptionBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (!_bonusGameUI) return;
    const std::optional<int32_t> level = _bonusGameUI->TakeButton(_btnIndex);
    if (!level) return;
    _takenInLevel = *level;
    if (imageCoroutine) StopRoutine(imageCoroutine);  // the idle frames would cover the picked look
    if (auto* player = GetComponent<BonusGameBasicRewardPlayer>()) {
        player->onAnimationEnded =
            BonusGameBasicRewardPlayer::OnAnimationEndedDelegate::Method(
                this, &EventUIPopupBonusGame_PickRewardOptionBtn::HandleOnAnimationEndedDelegate);
        player->play();
    } else if (!pickupAnimationSprites.empty()) {
        PlayFrames(pickupFPS, pickupAnimationSprites, false, false,
                   quill::engine::Callback<>::Method(this, &EventUIPopupBonusGame_PickRewardOptionBtn::LandPick));
    } else {
        LandPick();
    }
}

void EventUIPopupBonusGame_PickRewardOptionBtn::HandleOnAnimationEndedDelegate(BonusGameBasicRewardPlayer*) { LandPick(); }

void EventUIPopupBonusGame_PickRewardOptionBtn::LandPick() {
    if (_bonusGameUI) _bonusGameUI->PickRewardOption(_btnIndex, _takenInLevel);
}

void EventUIPopupBonusGame_PickRewardOptionBtn::PlayFrames(float fps, const Sprites& sprites, bool startRandom, bool isloop,
                                                           quill::engine::Callback<> animationEnded) {
    if (imageCoroutine) StopRoutine(imageCoroutine);
    imageCoroutine = StartRoutine(playImageAnimation(fps, sprites, startRandom, isloop, std::move(animationEnded)));
}

quill::engine::Routine EventUIPopupBonusGame_PickRewardOptionBtn::playImageAnimation(float fps, Sprites sprites, bool startRandom,
                                                                                     bool isloop,
                                                                                     quill::engine::Callback<> animationEnded) {
    if (animationEnded) animationEnded();
    if (sprites.empty() || fps <= 0) co_return;
    const auto count = static_cast<int32_t>(sprites.size());
    int32_t frame = startRandom ? world().random().Range(0, count) : 0;
    while (frame < count) {
        if (_btnImg) _btnImg->sprite = sprites[static_cast<size_t>(frame)];
        ++frame;
        if (isloop) frame %= count;
        co_await quill::engine::WaitForSeconds{1.0f / fps};
    }
}

void EventUIPopupBonusGame_PickRewardOptionBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_bonusGameUI", _bonusGameUI);
    v("_btnIndex", _btnIndex);
    v("_btnImg", _btnImg);
    v("_btn", _btn);
    v("idleAnimationSprites", idleAnimationSprites);
    v("pickupAnimationSprites", pickupAnimationSprites);
    v("idleFPS", idleFPS);
    v("pickupFPS", pickupFPS);
    v("_debugArrayIndexTxt", _debugArrayIndexTxt);
}

}  // namespace Quillamor::Events

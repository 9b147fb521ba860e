#include "slot_room/popups/ui_popup_bonus_game_timer_handler.h"

#include <cmath>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "slot_room/popups/room_popup_effects.h"
#include "slot_room/popups/ui_popup_bonus_game.h"

namespace Quillamor::UIs {

void UIPopupBonusGame_TimerHandler::Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusGame> data,
                                         UIPopupBonusGame* bonusGame) {
    _tmpRemainingTime = _remainingTime;
    WriteSeconds();
    _cachedData = std::move(data);
    game = bonusGame;
    _isInited = true;
    if (_timerImg) _timerImg->gameObject()->SetActive(true);
    if (!coro) coro = StartRoutine(countDown());
}

void UIPopupBonusGame_TimerHandler::Stop() {
    _isInited = false;
    if (_timerImg) _timerImg->gameObject()->SetActive(false);
    RoomPopups::StopSoundInLoop();
}

int UIPopupBonusGame_TimerHandler::VibratoAt(float value) { return static_cast<int>(std::trunc((5 - value) * 100)); }

void UIPopupBonusGame_TimerHandler::WriteSeconds() {
    if (_countDownTxt) _countDownTxt->text = std::to_string(static_cast<int>(_tmpRemainingTime));
}

quill::engine::Routine UIPopupBonusGame_TimerHandler::countDown() {
    if (!_isInited) {
        coro = {};
        co_return;
    }
    while (_tmpRemainingTime > 0) {
        co_await quill::engine::WaitForSeconds{1};
        _tmpRemainingTime -= 1;
        Tick();
    }
    Expire();
    coro = {};
}

// One second down: the count pulses and takes its new value at the pulse's height.
void UIPopupBonusGame_TimerHandler::Tick() {
    if (_countDownTxt) {
        quill::engine::GameObject* count = _countDownTxt->gameObject();
        quill::tween::NewSequence(world())
            .Append(quill::tween::Scale(count, quill::engine::Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds))
            .AppendCallback(quill::engine::Callback<>::Method(this, &UIPopupBonusGame_TimerHandler::WriteSeconds))
            .Append(quill::tween::Scale(count, 1.0f, kPulseSeconds));
    }
    if (_tmpRemainingTime > kDangerSeconds) {
        if (_timerImg) _timerImg->sprite = _normalClockSprite;
        if (_countDownTxt) _countDownTxt->SetColor(_normalColor);
        return;
    }
    if (_tmpRemainingTime == kDangerSeconds) {
        if (_timerImg) _timerImg->sprite = _dangerousClockSprite;
        if (_countDownTxt) quill::tween::ColorTo(_countDownTxt.Get(), _dangerousColor, kDangerColorSeconds);
    }
    if (_timerImg)
        quill::tween::ShakeRotation(_timerImg->gameObject(), kShakeSeconds, {0, 0, 90}, VibratoAt(_tmpRemainingTime),
                                    kShakeRandomness, true);
}

void UIPopupBonusGame_TimerHandler::Expire() {
    _tmpRemainingTime = 0;
    if (_countDownTxt) _countDownTxt->text = "0";
    _isInited = false;
    RoomPopups::StopSoundInLoop();
    if (game) game->autoPickReward();
}

void UIPopupBonusGame_TimerHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_timerImg", _timerImg);
    v("_normalClockSprite", _normalClockSprite);
    v("_normalColor", _normalColor);
    v("_dangerousClockSprite", _dangerousClockSprite);
    v("_dangerousColor", _dangerousColor);
    v("_countDownTxt", _countDownTxt);
    v("_remainingTime", _remainingTime);
}

}  // namespace Quillamor::UIs

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_timer_gift_btn_effect_scaler.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/engine/math_types.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/state/player_mgr_player_gift_handler.h"

// The timer gift on the top bar: minutes and seconds left while the gift waits, its picture
// rising from below as the time runs and its effects growing; once ready, a ready look and a
// claim on click (redeem at the server, then the player record and the gift list again, which
// starts the next countdown; the record's coin refresh plays the flying coins).
class EventUIOverlayBarTimerGiftBtn final : public Quillamor::Events::EventGameButton {
    QUILL_COMPONENT(EventUIOverlayBarTimerGiftBtn)
public:
    using PlayerGift = Quillamor::Mgrs::PlayerMgr_PlayerGiftHandler::PlayerGift;

    struct TimerGiftBtn {
        quill::engine::Ref<quill::ui::Button> _btn;
        quill::engine::Ref<quill::ui::Image> _btnImg;  // rises with the progress
        quill::engine::Ref<quill::ui::Text> _btnCountDownTxt;
        quill::engine::Ref<quill::ui::Image> img_collect;  // shown when ready
        quill::engine::Ref<UIElement_CountingText> _redeemResultCountingTxt;
        quill::engine::ObjectRef _onReadyEffectObj;
        quill::engine::ObjectRef _onRedeemEffectObj;
        quill::engine::ObjectRef _onRedeemResultEffectObj;
        quill::engine::ObjectRef _onProgressGroundObj;
        void Fields(quill::engine::FieldVisitor& v);
    };

    struct TimerGiftBtnRuntimeInfo {
        bool _isAddedCB = false;
        quill::engine::Vec2 _btnImgRect{120, 120};
        bool _lastIsNeedUpdate = true;
        bool _curIsNeedUpdate = true;
        bool _isReadyAnimationLoop = false;
        float _timeToPlayReadyAnim = 3;
        float _tmpTimeToPlayReadyAnim = 0;
        bool _isRedeemProcessing = false;
    };

    TimerGiftBtn _timerGiftBtn;
    TimerGiftBtnRuntimeInfo _btnRunTimeInfo;
    std::vector<quill::engine::Ref<EventUIOverlayBarTimerGiftBtn_EffectScaler>> _effectScalers;

    // The store's per-frame observer: the gift (or none), the milliseconds left, whether they run.
    void OnUpdateCountDownTime(const PlayerGift* gift, int64_t remainingMs, bool needUpdate);
    void UpdateBtnStates(bool isNeedUpdate);
    void TogglePerformReadyAnimationLoop(bool isOn);
    void OnClickButton() override;
    void RedeemTimerGift(const PlayerGift& gift);
    void RedeemTimerGiftCB();

    // "05 : 09" for 1 h 5 min 9 s: the hours are not shown.
    static std::string CountDownText(int64_t remainingMs);
    // 0 to 1; the whole remaining time stands for the total when the gift gives none, and a gift
    // with neither counts as done.
    static float Progress(const std::string& timerGiftTotalSec, int64_t remainingMs);
    // The first asset's whole amount; 0 (logged) for none or one that is not a whole number.
    static int64_t GiftAmount(const PlayerGift& gift);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void RegisterCountDown();
    void ShowProgress(float progress);
    void PlayReadyLoopStep();
    quill::engine::Routine ShowTimerGiftOnRedeemCoroutine(PlayerGift gift);
    // A claim that ended before its last step: the button can be claimed again.
    void OnRedeemAborted();
};

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "server/ties/counting_number_text.h"

namespace Quillamor::Events {

// The spin button at the centre of the in-room bottom bar. Its state follows the machine every
// frame; a click acts on the state of the frame before: a spin when idle, the end of auto-spin
// while auto-spin runs, nothing while a spin it cannot stop runs. A press held 1 s shows the hold
// picture and its release does not spin; held past 3 s it opens the auto-spin table.
class EventUIGameSlotSpinBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIGameSlotSpinBtn)
public:
    enum class SpinBtnState : int32_t { None = 0, SpinStart = 1, SpinHold = 2, SpinStop = 3, AutoSpinStop = 4, FreeSpinHold = 5 };
    using Sprite = std::shared_ptr<quill::ui::Sprite>;
    using Objects = std::vector<quill::engine::ObjectRef>;

    bool _isPointerDown = false;
    float _pointerDownTime = 0;
    float _holdToAutoSpinTime = 3.0f;
    quill::engine::ObjectRef _autoSpinTableObj;
    quill::engine::Ref<quill::ui::Image> _btnImg;
    Sprite _spinSprite;
    Sprite _spinHoldSprite;
    Sprite _spinStopSprite;
    Sprite _freeSpinHoldSprite;
    float _holdTimeToShowImg = 1.0f;
    SpinBtnState _lastBtnState = SpinBtnState::None;
    SpinBtnState _curBtnState = SpinBtnState::None;
    quill::engine::Ref<Quillamor::Mgrs::CountingNumberText> _remainCountingText;
    quill::engine::Ref<Quillamor::Mgrs::CountingNumberText> _remainCountingTextForFreeSpin;
    Objects _normalSpinEffectObjs;
    Objects _freeSpinEffectObjs;
    Objects _autoSpinEffectObjs;

    void Fields(quill::engine::FieldVisitor& v) override;

    void SetBtnState(SpinBtnState state);
    void OnClickButton() override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnPointerDown();
    void OnPointerUp();
    // The machine is idle: a press grows into the hold picture and then the auto-spin table.
    void FollowPress();
    void ShowAutoSpinCount(int32_t autoSpinTimes);
    void SetInteractable(bool interactable);
    void ShowCounters(bool freeSpin);
    void ClearRemaining();
};

}  // namespace Quillamor::Events

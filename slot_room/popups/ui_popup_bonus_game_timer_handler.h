#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "slot_room/popups/data_ui_popup_bonus_game.h"

namespace Quillamor::UIs {

class UIPopupBonusGame;

// The bonus game's clock: it counts down once over the whole game, a second a step, with the
// danger look from 3 on and a shake at each of the last steps; at 0 the game picks by itself.
class UIPopupBonusGame_TimerHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupBonusGame_TimerHandler)
public:
    static constexpr float kDangerSeconds = 3;
    static constexpr float kPulseSeconds = 0.1f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kDangerColorSeconds = 0.2f;
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kShakeRandomness = 40;

    quill::engine::Ref<quill::ui::Image> _timerImg;
    std::shared_ptr<quill::ui::Sprite> _normalClockSprite;
    quill::engine::Color _normalColor{1, 1, 1, 1};
    std::shared_ptr<quill::ui::Sprite> _dangerousClockSprite;
    quill::engine::Color _dangerousColor{1, 0, 0, 1};
    quill::engine::Ref<quill::ui::Text> _countDownTxt;
    float _remainingTime = 15;
    float _tmpRemainingTime = 15;
    bool _isInited = false;
    std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusGame> _cachedData;
    quill::engine::Ref<UIPopupBonusGame> game;
    quill::engine::RoutineHandle coro;

    void Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusGame> data, UIPopupBonusGame* bonusGame);
    void Stop();
    quill::engine::Routine countDown();
    // The shake's vibrato at a clock value of 3 or less: 200 at 3 up to 500 at 0.
    static int VibratoAt(float value);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void Tick();
    void WriteSeconds();
    void Expire();
};

}  // namespace Quillamor::UIs

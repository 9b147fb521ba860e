#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {
class UIPopupBonusGame;
class BonusGameBasicRewardPlayer;
}  // namespace Quillamor::UIs

namespace Quillamor::Events {

// A closed box of the bonus game. A tap takes the button for the level being played (no second
// tap, no auto-pick draws it), then plays its reward player or its pickup frames, and the pick
// lands with the level it was taken in: one that lands after that level ended is dropped. Idle
// frames loop from a random frame from the first frame on.
class EventUIPopupBonusGame_PickRewardOptionBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupBonusGame_PickRewardOptionBtn)
public:
    using Sprites = std::vector<std::shared_ptr<quill::ui::Sprite>>;

    quill::engine::Ref<Quillamor::UIs::UIPopupBonusGame> _bonusGameUI;
    int32_t _btnIndex = -1;
    quill::engine::Ref<quill::ui::Image> _btnImg;
    quill::engine::Ref<quill::ui::Button> _btn;
    Sprites idleAnimationSprites;
    Sprites pickupAnimationSprites;
    float idleFPS = 15;
    float pickupFPS = 15;
    quill::engine::Ref<quill::ui::Text> _debugArrayIndexTxt;  // shows the reveal
    quill::engine::RoutineHandle imageCoroutine;

    // Binds the button to the game at `btnIndex` of its layout and clears its text.
    void Init(Quillamor::UIs::UIPopupBonusGame* bonusGameUI, int32_t btnIndex);
    void connectElement();
    void OnClickButton() override;
    // Steps `sprites` on the button image at `fps`; `animationEnded` runs as it begins.
    quill::engine::Routine playImageAnimation(float fps, Sprites sprites, bool startRandom, bool isloop,
                                              quill::engine::Callback<> animationEnded);
    void HandleOnAnimationEndedDelegate(Quillamor::UIs::BonusGameBasicRewardPlayer* sender);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override { connectElement(); }
    void Start() override;

private:
    void PlayFrames(float fps, const Sprites& sprites, bool startRandom, bool isloop, quill::engine::Callback<> animationEnded);
    void LandPick();

    int32_t _takenInLevel = -1;
};

}  // namespace Quillamor::Events

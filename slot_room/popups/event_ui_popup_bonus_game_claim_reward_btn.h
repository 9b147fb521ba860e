#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {
class UIPopupBonusGame;
}

namespace Quillamor::Events {

// The bonus game's claim button: hidden while the game plays; a click fetches the player anew.
class EventUIPopupBonusGame_ClaimRewardBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupBonusGame_ClaimRewardBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupBonusGame> _bonusGameUI;

    void Init(Quillamor::UIs::UIPopupBonusGame* bonusGameUI);
    void OnClickButton() override;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events

#include "slot_room/popups/bonus_game_reward_players.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"

namespace Quillamor::UIs {

void BonusGameBasicRewardPlayer::RaiseAnimationEnded() {
    if (onAnimationEnded) onAnimationEnded(this);
}

void BonusGameMoveToRewardPlayer::play() {
    if (!targetPos) {
        RaiseAnimationEnded();
        return;
    }
    quill::tween::LocalMove(gameObject(), targetPos->transform().localPosition, kMoveSeconds)
        .SetRelative()
        .SetEase(quill::tween::Ease::Linear)
        .OnComplete(quill::engine::Callback<>::Method(static_cast<BonusGameBasicRewardPlayer*>(this),
                                                      &BonusGameMoveToRewardPlayer::RaiseAnimationEnded));
}

void BonusGameMoveToRewardPlayer::createTergetPos() {
    quill::engine::GameObject* target = world().CreateObject("Target Pos", gameObject());
    target->transform().localPosition = {kDefaultTargetX, 0, 0};
    targetPos = target;
}

}  // namespace Quillamor::UIs
